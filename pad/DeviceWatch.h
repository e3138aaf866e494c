// Listens to the kernel's device notifications for a pad being plugged in:
// the program sleeps until the kernel has news, with no timer and no
// polling while no pad is there.
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <string>

namespace zardavi {

class DeviceWatch {
public:
    // padArrived runs when the kernel announces a device with a pad's
    // buttons. Where its notifications cannot be had (a sandbox that forbids
    // netlink sockets), new nodes in /dev/input are watched
    // instead, and a pad is looked for under classInputDir when one comes.
    DeviceWatch(std::function<void()> padArrived, std::string classInputDir);
    ~DeviceWatch();
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

    // False where neither can be watched: pads then count only when plugged
    // in before the game starts.
    bool listening() const { return notifier_ != nullptr; }

private:
    bool listenToKernel();
    bool watchDeviceNodes();
    void readNotifications();
    void readNodeEvents();

    std::function<void()> padArrived_;
    std::string classInputDir_;
    // The kernel's notifications, or the inotify watch in their stead.
    int socket_ = -1;
    bool watchingNodes_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace zardavi
