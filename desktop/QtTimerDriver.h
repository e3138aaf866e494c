// Drives a game session's timers from the Qt event loop in real time. A
// timerfd is always armed for the session's next wake-up, to the microsecond
// (Qt's own timers round to whole milliseconds, which would slow a 10 ms
// timer by up to a tenth); each wake-up is the session's, one tick after the
// held-back ones, so input and painting get their turn between ticks as they
// would between the window system's timer messages. While the game is paused
// the timerfd is disarmed: the program does not wake for the game at all.
// The session's wall clock must be the steady clock (CLOCK_MONOTONIC), or a
// ScaledClock over it, whose wake-ups the driver turns back into the steady
// clock's time.
#pragma once

#include "time/Clock.h"
#include "time/FailureSink.h"
#include "session/GameSession.h"
#include "time/ScaledClock.h"

#include <QObject>

#include <functional>

#include <sys/timerfd.h>

class QSocketNotifier;

namespace zardavi {

class QtTimerDriver final : public QObject {
public:
    // How the timerfd is armed: timerfd_settime, or a test's stand-in.
    using SetTime = int (*)(int fd, int flags, const itimerspec* value, itimerspec* old);

    // A timerfd that cannot be armed stops the game's clock: `failures`
    // hears of it once.
    QtTimerDriver(GameSession& session, FailureSink& failures, SetTime setTime = timerfd_settime,
                  QObject* parent = nullptr);
    ~QtTimerDriver() override;

    // Called after every wake-up that ran a handler, once it has returned.
    void setAfterTick(std::function<void()> afterTick) { afterTick_ = std::move(afterTick); }

    // The session's wall clock is `clock`, over the steady clock; it must
    // outlive the driver. Once its pace changes, paceChanged() re-arms.
    void sleepOn(const ScaledClock* clock);
    void paceChanged();

    // How many times the timerfd has woken the program so far.
    long wakeUps() const { return wakeUps_; }

private:
    void arm();
    void wake();

    GameSession& session_;
    FailureSink& failures_;
    SetTime setTime_;
    const ScaledClock* scaled_ = nullptr;
    int timerFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    // The wake-up time the timerfd is armed for; -1 when disarmed.
    static constexpr Micros kFired = -2;
    Micros armedFor_ = kFired;
    bool armFailureReported_ = false;
    long wakeUps_ = 0;
    std::function<void()> afterTick_;
};

} // namespace zardavi
