// The pause when the player switches to another program, for a player who
// chose it: the game pauses as p pauses it, and stays paused until p. The
// information window is the game's own, so moving to it pauses nothing.
#pragma once

#include <QObject>

#include <functional>

namespace zardavi {

class PauseWhenAway final : public QObject {
public:
    // `pause` pauses the game; it is called only while `wanted`.
    explicit PauseWhenAway(std::function<void()> pause, bool wanted = false, QObject* parent = nullptr);

    void setWanted(bool wanted) { wanted_ = wanted; }
    bool wanted() const { return wanted_; }

    // The application is active, or no window of the game has the keyboard
    // any more.
    void applicationStateChanged(Qt::ApplicationState state);

private:
    std::function<void()> pause_;
    bool wanted_;
};

} // namespace zardavi
