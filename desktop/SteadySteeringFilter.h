// Steady steering on the game window: while the player has chosen it, the
// steering keys in force are taken off the window before it hands keys on,
// held and released there, and stepped on the game's beat (see
// settings/SteadySteering.h) as the design's characters typed into the session.
// Every other key, and every key with the desktop's repeat, passes untouched.
#pragma once

#include "session/GameSession.h"
#include "settings/KeyMap.h"
#include "time/ScaledClock.h"
#include "settings/SteadySteering.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace zardavi {

class SteadySteeringFilter final : public QObject {
public:
    // On `window`, for `session`, with the keys of `keyMap`, on the game's
    // time `clock` over the steady clock `steady`. `afterStep` runs after
    // each step (a paint when due). All must outlive the filter.
    SteadySteeringFilter(QObject& window, GameSession& session, const KeyMap& keyMap, const ScaledClock& clock,
                         const Clock& steady, std::function<void()> afterStep);

    // How steering repeats, from now; the keys held are let go.
    void setSteering(Steering steering);
    bool steady() const { return steady_; }
    const SteadySteering& steering() const { return steering_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rearm();
    void beat();

    GameSession& session_;
    const KeyMap& keyMap_;
    const ScaledClock& clock_;
    const Clock& steadyClock_;
    std::function<void()> afterStep_;
    SteadySteering steering_;
    QTimer timer_;
    bool steady_ = false;
};

} // namespace zardavi
