// Drives the timer service from the Qt event loop in real time. A timerfd is
// always armed for the earliest tick that cannot be held back, to the
// microsecond (Qt's own timers round to whole milliseconds, which would slow a
// 10 ms timer by up to a tenth); each wake-up delivers the held-back ticks due
// before it and then one tick, so input and painting get their turn between
// ticks as they would between the window system's timer messages. While the
// game is paused the timerfd is disarmed: the program does not wake for the
// game at all. The timer service's clock must be the pausable time's, over
// the steady clock (CLOCK_MONOTONIC).
#pragma once

#include "app/PausableTime.h"
#include "app/TimerService.h"

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zardavi {

class QtTimerDriver final : public QObject {
public:
    QtTimerDriver(TimerService& timers, const PausableTime& time, QObject* parent = nullptr);
    ~QtTimerDriver() override;

    // Called after every delivered tick, once its handler has returned.
    void setAfterTick(std::function<void()> afterTick) { afterTick_ = std::move(afterTick); }

    // How many times the timerfd has woken the program so far.
    long wakeUps() const { return wakeUps_; }

private:
    void arm();
    void wake();

    TimerService& timers_;
    const PausableTime& time_;
    int timerFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    // The wake-up time the timerfd is armed for; -1 when disarmed.
    static constexpr Micros kFired = -2;
    Micros armedFor_ = kFired;
    bool delivering_ = false;
    long wakeUps_ = 0;
    std::function<void()> afterTick_;
};

} // namespace zardavi
