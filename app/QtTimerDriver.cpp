#include "app/QtTimerDriver.h"

#include "app/SystemError.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <sys/timerfd.h>
#include <unistd.h>

namespace zardavi {

QtTimerDriver::QtTimerDriver(TimerService& timers, const PausableTime& time, QObject* parent)
    : QObject(parent)
    , timers_(timers)
    , time_(time)
    , timerFd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (timerFd_ < 0)
        throw std::runtime_error("Az időzítő nem hozható létre: " + systemErrorText(errno));
    notifier_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QtTimerDriver::wake);
    timers_.setScheduleListener([this] {
        if (!delivering_)
            arm();
    });
    arm();
}

QtTimerDriver::~QtTimerDriver()
{
    timers_.setScheduleListener(nullptr);
    delete notifier_;
    close(timerFd_);
}

void QtTimerDriver::arm()
{
    const auto next = timers_.nextWake();
    const auto due = next ? time_.wallTimeAt(*next) : std::nullopt;
    const Micros target = due ? *due : -1;
    if (target == armedFor_)
        return;
    armedFor_ = target;
    itimerspec when{};
    if (due) {
        // A time already past fires at once; zero would disarm instead.
        const Micros at = std::max<Micros>(*due, 1);
        when.it_value.tv_sec = at / 1'000'000;
        when.it_value.tv_nsec = (at % 1'000'000) * 1000;
    }
    timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &when, nullptr);
}

void QtTimerDriver::wake()
{
    // No read() of the expiration count: re-arming resets it, and the driver
    // always re-arms (or disarms) after a wake-up.
    armedFor_ = kFired;
    ++wakeUps_;
    // A wake-up already on its way when the game was paused delivers nothing.
    if (time_.paused()) {
        arm();
        return;
    }
    delivering_ = true;
    // Unseen ticks that fell due before this one come first, in their order.
    const bool caughtUp = timers_.deliverHeldBack() > 0;
    const bool delivered = timers_.deliverNext() || caughtUp;
    delivering_ = false;
    arm();
    if (delivered && afterTick_)
        afterTick_();
}

} // namespace zardavi
