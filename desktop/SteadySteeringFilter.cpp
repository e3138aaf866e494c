/*
 * Turns held steering keys into characters typed into the session on a beat of its own. The event
 * filter feeds presses and releases to steering_, rearm() sets the timer for the next step due,
 * and beat() ticks and rearms, so the chain runs until nothing is due. Whatever changes the held
 * keys must call rearm() afterwards.
 */
#include "desktop/SteadySteeringFilter.h"

#include "desktop/KeyName.h"

#include <QKeyEvent>

namespace zardavi {

namespace {

// The steering action a key has in force, as the design's character.
std::optional<char32_t> steeringCharacter(const KeyMap& keyMap, const QKeyEvent& event)
{
    const auto action = keyMap.actionOf(keyEventName(event));
    if (!action)
        return std::nullopt;
    switch (*action) {
    case KeyAction::Forward: return U'w';
    case KeyAction::Left: return U'a';
    case KeyAction::Back: return U's';
    case KeyAction::Right: return U'd';
    default: return std::nullopt;
    }
}

} // namespace

SteadySteeringFilter::SteadySteeringFilter(QObject& window, GameSession& session, const KeyMap& keyMap,
                                           const ScaledClock& clock, const Clock& steady,
                                           std::function<void()> afterStep)
    : QObject(&window)
    , session_(session)
    , keyMap_(keyMap)
    , clock_(clock)
    , steadyClock_(steady)
    , afterStep_(std::move(afterStep))
    , steering_([this](char32_t c) { session_.typed(std::u32string_view(&c, 1)); })
{
    // One shot for each beat, because rearm() works out the wait anew each time.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SteadySteeringFilter::beat);
    window.installEventFilter(this);
}

void SteadySteeringFilter::setSteering(Steering steering)
{
    steady_ = steering == Steering::Steady;
    steering_.releaseAll();
    rearm();
}

bool SteadySteeringFilter::eventFilter(QObject*, QEvent* event)
{
    if (!steady_)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut || type == QEvent::WindowDeactivate || type == QEvent::Hide) {
        // Without focus the window may never see the key's release, and the key would go on
        // steering.
        steering_.releaseAll();
        rearm();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto character = steeringCharacter(keyMap_, *key);
    if (!character)
        return false;
    // The desktop's repeats, presses and releases alike, are no steps.
    if (!key->isAutoRepeat()) {
        if (type == QEvent::KeyPress) {
            steering_.press(*character, clock_.now());
            if (afterStep_)
                afterStep_();
        } else {
            steering_.release(*character);
        }
        rearm();
    }
    // Repeats are swallowed too, or the window would handle them on top of the beat.
    return true;
}

void SteadySteeringFilter::rearm()
{
    const auto due = steering_.nextDue();
    if (!due) {
        // Nothing held: nothing to wake for.
        timer_.stop();
        return;
    }
    // The step is due in game time, but the timer needs a real wait. It is rounded up to whole
    // milliseconds so as not to wake early: 1500 µs gives 2 ms, and an overdue step gives 0.
    const Micros wait = clock_.baseTimeOf(*due) - steadyClock_.now();
    timer_.start(static_cast<int>(std::max<Micros>(0, (wait + 999) / 1000)));
}

void SteadySteeringFilter::beat()
{
    steering_.tick(clock_.now());
    if (afterStep_)
        afterStep_();
    rearm();
}

} // namespace zardavi
