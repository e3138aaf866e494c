#include "pad/DeviceWatch.h"

#include "pad/PadDevices.h"

#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

namespace zardavi {

namespace {
// The kernel's own multicast group, as opposed to udev's re-broadcasts.
constexpr unsigned kKernelGroup = 1;
} // namespace

DeviceWatch::DeviceWatch(std::function<void()> padArrived)
    : padArrived_(std::move(padArrived))
{
    socket_ = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (socket_ < 0)
        return;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = kKernelGroup;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        socket_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readNotifications(); });
}

DeviceWatch::~DeviceWatch()
{
    notifier_.reset();
    if (socket_ >= 0)
        ::close(socket_);
}

void DeviceWatch::readNotifications()
{
    char buffer[8192];
    bool arrived = false;
    for (;;) {
        const ssize_t length = ::recv(socket_, buffer, sizeof buffer, 0);
        if (length <= 0)
            break;
        arrived |= announcesPad(std::string_view(buffer, std::size_t(length)));
    }
    // A burst of notifications (a hub plugged in) makes one call.
    if (arrived)
        padArrived_();
}

} // namespace zardavi
