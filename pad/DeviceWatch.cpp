/*
 * Opens one non-blocking descriptor, a netlink socket or failing that an inotify watch, and has a
 * QSocketNotifier call the matching reader when data is waiting. Each reader empties the
 * descriptor first and then calls padArrived_ at most once per wake-up. A netlink message
 * describes the device itself, while a node event only says that something changed, so that path
 * asks padPresent. If neither source opens, no notifier is made and listening() stays false.
 */
#include "pad/DeviceWatch.h"

#include "pad/PadDevices.h"

#include <linux/netlink.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

namespace zardavi {

namespace {
// The kernel's own multicast group, as opposed to udev's re-broadcasts.
constexpr unsigned kKernelGroup = 1;
} // namespace

DeviceWatch::DeviceWatch(std::function<void()> padArrived, std::string classInputDir)
    : padArrived_(std::move(padArrived))
    , classInputDir_(std::move(classInputDir))
{
    if (!listenToKernel() && !watchDeviceNodes())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        if (watchingNodes_)
            readNodeEvents();
        else
            readNotifications();
    });
}

bool DeviceWatch::listenToKernel()
{
    socket_ = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (socket_ < 0)
        return false;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = kKernelGroup;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return true;
    ::close(socket_);
    socket_ = -1;
    return false;
}

bool DeviceWatch::watchDeviceNodes()
{
    socket_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (socket_ < 0)
        return false;
    // A node is made by the kernel, then given to the user by udev.
    if (::inotify_add_watch(socket_, "/dev/input", IN_CREATE | IN_ATTRIB) >= 0) {
        watchingNodes_ = true;
        return true;
    }
    ::close(socket_);
    // Back to -1, or the destructor would close the same descriptor number a second time.
    socket_ = -1;
    return false;
}

DeviceWatch::~DeviceWatch()
{
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    if (socket_ >= 0)
        ::close(socket_);
}

void DeviceWatch::readNotifications()
{
    char buffer[8192];
    bool arrived = false;
    for (;;) {
        // One datagram per call; once the socket is drained, recv returns -1 instead of blocking
        // and ends the loop.
        const ssize_t length = ::recv(socket_, buffer, sizeof buffer, 0);
        if (length <= 0)
            break;
        arrived |= announcesPad(std::string_view(buffer, std::size_t(length)));
    }
    // A burst of notifications (a hub plugged in) makes one call.
    if (arrived)
        padArrived_();
}

void DeviceWatch::readNodeEvents()
{
    char buffer[4096];
    bool changed = false;
    while (::read(socket_, buffer, sizeof buffer) > 0)
        changed = true;
    // With a pad already plugged in, a change to some other node calls padArrived_ too, so the
    // callback has to bear repeats.
    if (changed && padPresent(classInputDir_))
        padArrived_();
}

} // namespace zardavi
