// When the game window counts as activated, which runs its FormActivate: at
// its first showing (or, when the program starts minimised, its first
// restoring), and every time the information window closes. Focus coming back
// from another application does not count.
//
// The window system is not asked: without a window manager it never reports
// an activation, so the shell tells this class what happened instead.
#pragma once

#include <functional>

namespace zardavi {

class Activation {
public:
    explicit Activation(std::function<void()> formActivate) : formActivate_(std::move(formActivate)) {}

    // The game window was shown for the first time.
    void firstShown(bool minimised);
    // The game window left the minimised state.
    void restored();
    // The information window was hidden and the game window is active again.
    void infoWindowClosed();

    bool activatedOnce() const { return activatedOnce_; }

private:
    void activate();

    std::function<void()> formActivate_;
    bool shown_ = false;
    bool activatedOnce_ = false;
};

} // namespace zardavi
