#include "desktop/QtTimerDriver.h"

#include "files/SystemError.h"
#include "text/Translation.h"

#include <QSocketNotifier>

#include <cerrno>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace zardavi {

QtTimerDriver::QtTimerDriver(GameSession& session, FailureSink& failures, SetTime setTime, QObject* parent)
    : QObject(parent)
    , session_(session)
    , failures_(failures)
    , setTime_(setTime)
    , timerFd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (timerFd_ < 0)
        throw std::runtime_error(withArguments(translated("QtTimerDriver", "Az időzítő nem hozható létre: %1"), {systemErrorText(errno)}));
    notifier_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QtTimerDriver::wake);
    session_.onScheduleChanged([this] { arm(); });
    arm();
}

QtTimerDriver::~QtTimerDriver()
{
    session_.onScheduleChanged(nullptr);
    delete notifier_;
    close(timerFd_);
}

void QtTimerDriver::arm()
{
    const auto due = session_.nextWake();
    const Micros target = due ? *due : -1;
    if (target == armedFor_)
        return;
    itimerspec when{};
    if (due) {
        // A time already past fires at once; zero would disarm instead.
        const Micros at = std::max<Micros>(scaled_ ? scaled_->baseTimeOf(*due) : *due, 1);
        when.it_value.tv_sec = at / 1'000'000;
        when.it_value.tv_nsec = (at % 1'000'000) * 1000;
    }
    if (setTime_(timerFd_, TFD_TIMER_ABSTIME, &when, nullptr) != 0) {
        // The game's clock stands still until an arming succeeds (the next
        // schedule change tries again); the player hears why, once.
        armedFor_ = kFired;
        if (!armFailureReported_) {
            armFailureReported_ = true;
            failures_.report(withArguments(translated("QtTimerDriver", "Az időzítő nem indítható: %1"), {systemErrorText(errno)}));
        }
        return;
    }
    armedFor_ = target;
}

void QtTimerDriver::sleepOn(const ScaledClock* clock)
{
    scaled_ = clock;
    paceChanged();
}

void QtTimerDriver::paceChanged()
{
    // The same wake-up of the game's falls elsewhere on the steady clock.
    armedFor_ = kFired;
    arm();
}

void QtTimerDriver::wake()
{
    // No read() of the expiration count: re-arming resets it, and the driver
    // always re-arms (or disarms) after a wake-up.
    armedFor_ = kFired;
    ++wakeUps_;
    const bool delivered = session_.wake();
    arm();
    if (delivered && afterTick_)
        afterTick_();
}

} // namespace zardavi
