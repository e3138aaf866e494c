// Listens to the kernel's device notifications for a pad being plugged in:
// the program sleeps until the kernel has news, with no timer and no
// polling while no pad is there.
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace zardavi {

class DeviceWatch {
public:
    // padArrived runs when the kernel announces a device with a pad's buttons.
    explicit DeviceWatch(std::function<void()> padArrived);
    ~DeviceWatch();
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

    // False where the kernel would not take the listener (a container
    // without its own network namespace, say); pads then count only when
    // plugged in before the game starts.
    bool listening() const { return notifier_ != nullptr; }

private:
    void readNotifications();

    std::function<void()> padArrived_;
    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace zardavi
