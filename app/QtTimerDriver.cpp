#include "app/QtTimerDriver.h"

#include <algorithm>

namespace zardavi {

QtTimerDriver::QtTimerDriver(TimerService& timers, QObject* parent)
    : QObject(parent)
    , timers_(timers)
{
    // Coarse timers may fire up to 5 % early or late, which would change the
    // game's pace.
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.setSingleShot(true);
    connect(&wakeUp_, &QTimer::timeout, this, &QtTimerDriver::wake);
    timers_.setScheduleListener([this] {
        if (!delivering_)
            arm();
    });
    arm();
}

void QtTimerDriver::arm()
{
    const auto due = timers_.nextDue();
    if (!due) {
        wakeUp_.stop();
        return;
    }
    // Rounded up: waking early would cost a second wake-up for nothing.
    const Micros wait = std::max<Micros>(0, *due - timers_.clock().now());
    wakeUp_.start(static_cast<int>((wait + 999) / 1000));
}

void QtTimerDriver::wake()
{
    ++wakeUps_;
    delivering_ = true;
    timers_.deliverNext();
    delivering_ = false;
    arm();
}

} // namespace zardavi
