// The game window's five timers, on an injected clock.
//
// Restart-on-change semantics: setting a timer's enabled flag or interval to
// the value it already has does nothing and the running period continues;
// any real change stops the timer and, when it is enabled, starts it afresh so
// that its first tick comes one full interval later. Intervals below the floor
// run at the floor. Ticks are delivered one at a time by a driver (a virtual
// clock in tests, the Qt event loop in the game); each handler runs to its end,
// and a tick that fell due several times while the driver was busy is
// delivered once.
//
// A handler takes no time: a tick counts as happening at its due moment when
// it is delivered within a small tolerance of it (the delay with which a real
// event loop wakes up), and every change its handler makes counts from that
// moment. So a timer keeps its phase, and its mean pace is its interval, also
// when its handler re-times it on every tick. A tick delivered later than that
// counts from its delivery, so ticks never bunch up.
//
// Held-back ticks: a timer may say when its ticks are unseen, that is when a
// tick would change nothing on screen and no timer (missiles climbing far
// above the window). The driver then does not wake up for them; they are
// delivered later, in their place among the other ticks, each counting as on
// time, before anything else the game handles: another timer's tick (in the
// same wake-up), a typed character, an activation, the close. The game thus
// sees exactly what it would have seen with every tick on time, and the
// program sleeps through them. A tick is held back at most
// kLongestHoldBackMicros, so a catch-up never runs long (two seconds of a
// 10 ms timer are 200 calls of its handler). A timer change made
// outside the delivery of an event, with ticks still held back, drops them:
// the shell delivers them first (deliverHeldBack) wherever an event enters.
#pragma once

#include "time/Clock.h"
#include "time/FailureSink.h"

#include <array>
#include <functional>
#include <optional>

namespace zardavi {

class TimerService;

class Timer {
public:
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    void setEnabled(bool enabled);
    void setInterval(int milliseconds);
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // While `unseen` holds, this timer's ticks may be held back (see above).
    void setHeldBackWhile(std::function<bool()> unseen) { unseen_ = std::move(unseen); }

private:
    friend class TimerService;

    bool running() const { return enabled_ && interval_ > 0; }
    bool mayBeHeldBack() const { return unseen_ && unseen_(); }
    void restart();

    TimerService* service_ = nullptr;
    bool enabled_ = false;
    int interval_ = 0;
    Micros due_ = 0;
    std::function<void()> handler_;
    std::function<bool()> unseen_;
};

class TimerService {
public:
    static constexpr int kCount = 5;
    // The desktop's timer service never ticks faster than this.
    static constexpr int kFloorMs = 10;
    // How late a tick may be delivered and still count as on time.
    static constexpr Micros kOnTimeToleranceMicros = 1000;
    // How long an unseen tick may wait for its delivery: longer than the
    // slowest of the game's timers (1.1 s), so one of them usually wakes the
    // program first and no wake-up is spent on the catching up alone.
    static constexpr Micros kLongestHoldBackMicros = 2'000'000;

    TimerService(const Clock& clock, FailureSink& failures);
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    // Timers are numbered 1 to 5, as Timer1 to Timer5.
    Timer& timer(int number) { return timers_.at(static_cast<std::size_t>(number - 1)); }
    const Timer& timer(int number) const { return timers_.at(static_cast<std::size_t>(number - 1)); }

    const Clock& clock() const { return clock_; }
    // The moment the tick being handled counts as, while its handler runs.
    std::optional<Micros> tickBeingHandled() const { return tickTime_; }

    // The earliest due time of any running timer (ties go to the lower number).
    std::optional<Micros> nextDue() const;

    // When a driver must wake up next: for the earliest tick that may not be
    // held back, or when the longest-waiting held-back one has waited long
    // enough, whichever comes first.
    std::optional<Micros> nextWake() const;

    // Delivers the earliest tick that is due at the clock's present time, if
    // any; returns whether one was delivered. A tick that may be held back
    // counts as on time, however late.
    bool deliverNext();

    // Delivers, in order, every tick due now that may be held back, up to the
    // first that may not; returns how many. Does nothing inside a handler.
    int deliverHeldBack();

    // Called whenever a due time changes, so a driver can re-arm itself.
    void setScheduleListener(std::function<void()> listener) { listener_ = std::move(listener); }
    // An event outside the timers may have changed whether ticks are unseen:
    // tells the listener to look again.
    void scheduleMayHaveChanged() { scheduleChanged(); }

    // After this no tick is ever delivered again (the game window has closed).
    void shutDown();
    bool isShutDown() const { return shutDown_; }

private:
    friend class Timer;

    int nextDueIndex() const;
    void deliver(Timer& timer, Micros tickTime);
    void scheduleChanged();
    // The moment timer changes count from: the tick being handled, or now.
    Micros changeTime() const { return tickTime_ ? *tickTime_ : clock_.now(); }

    const Clock& clock_;
    FailureSink& failures_;
    std::array<Timer, kCount> timers_{};
    std::function<void()> listener_;
    std::optional<Micros> tickTime_;
    bool shutDown_ = false;
};

} // namespace zardavi
