// The gamepad beside the keyboard: waits for the kernel to announce a pad,
// then starts SDL's game-controller part and looks at the pads at most 60
// times a second while one is plugged in. Without a pad it costs nothing:
// SDL is neither loaded nor started, and nothing wakes the program.
#pragma once

#include "pad/PadControls.h"
#include "pad/SdlPads.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace zardavi {

class DeviceWatch;

class Gamepad {
public:
    struct Options {
        std::string classInputDir = "/sys/class/input";
        const char* library = SdlPads::kLibrary;
        KeyRepeat repeat;
        // SDL's virtual pad, plugged in as the pad layer starts, as if a pad
        // were there: for tests of the whole program with a pad and no
        // hardware (the session under valgrind). It never moves; a player
        // who asks for it only has SDL loaded for nothing.
        bool virtualPad = false;
    };

    Gamepad(PadControls::Actions actions, std::function<PadControls::Focus()> focus, Options options);
    ~Gamepad();

    // Once the first frame is on screen: a pad already plugged in starts
    // SDL, and the kernel is listened to for the ones plugged in later.
    void start();
    // The kernel has announced a pad: SDL starts, if it is not running, and
    // looks for it a while, as the device may take a moment to be usable.
    void padAnnounced();

    // The player's buttons, from the next look on.
    void setButtons(PadButtons buttons) { controls_.setButtons(std::move(buttons)); }

    bool sdlRunning() const { return sdl_ != nullptr; }
    int padCount() const { return sdl_ ? sdl_->padCount() : 0; }
    // Whether a direction is held and repeating.
    bool steering() const { return controls_.anythingHeld(); }
    // How often the pad's timer has woken the program.
    long wakeUps() const { return wakeUps_; }

    // One look at the pads every this many milliseconds: at most 60 a second.
    static constexpr int kLookInterval = 17;
    // How long SDL looks for a pad the kernel announced before giving up.
    static constexpr int kSearchTime = 3000;

private:
    void look();
    long now() const { return long(clock_.elapsed()); }

    std::function<PadControls::Focus()> focus_;
    Options options_;
    PadControls controls_;
    std::unique_ptr<DeviceWatch> watch_;
    std::unique_ptr<SdlPads> sdl_;
    QTimer timer_;
    QElapsedTimer clock_;
    long searchUntil_ = 0;
    long wakeUps_ = 0;
    bool failed_ = false;
};

} // namespace zardavi
