// The running program: the game window's model with its timers on the real
// clock, the windows that show it, and the wiring between them.
#pragma once

#include "app/Activation.h"
#include "app/Clock.h"
#include "app/ExtraKeys.h"
#include "app/GameWindow.h"
#include "app/MessageBoxFailures.h"
#include "app/PausableTime.h"
#include "app/QtTimerDriver.h"
#include "app/TimerService.h"
#include "game/Unit1.h"
#include "info/Unit3.h"
#include "pad/Gamepad.h"
#include "screen/Notice.h"
#include "screen/PictureSet.h"
#include "sound/PulseOutput.h"
#include "sound/Sound.h"

#include <functional>
#include <memory>

namespace zardavi {

// How the game starts out for sound. Left as it is (muted, remembered
// nowhere), no sound server is asked and m changes no file.
struct SoundSetup {
    bool muted = true;
    // Where m's choice is kept; empty for nowhere.
    QString rememberIn = {};
};

class QtShell final : private Shell {
public:
    explicit QtShell(SoundSetup sound = {});

    // Shows the game window, which runs the first activation; in full
    // screen when asked. Then decodes the pictures its first frame needs,
    // and throws should one not decode, which only a damaged build does.
    void start(bool fullScreen = false);

    // The information window has been hidden: the game window becomes active
    // again and its activation runs the setup.
    void infoWindowClosed();

    // F2 on the game window: a new game, as at the first showing.
    void newGame();

    TForm1& form1() { return form1_; }
    GameWindow& gameWindow() { return window_; }
    // The keys the shell reads itself, and the pause: what else must stop
    // while the game is paused listens with keys().onPausedChanged.
    ExtraKeys& keys() { return keys_; }
    // The information window, made once the game window's first frame is on
    // screen (building it takes as long as the rest of start-up), or sooner
    // if it is asked for.
    TForm3& form3();
    TimerService& timers() { return timers_; }
    const QtTimerDriver& driver() const { return driver_; }
    // The pad, there once the first frame is.
    Gamepad* gamepad() { return gamepad_.get(); }
    MessageBoxFailures& failures() { return failures_; }
    bool closed() const { return closed_; }
    Sound& sound() { return sound_; }
    Notice& notice() { return *notice_; }

    // m: sound off or on, shown for a moment and remembered.
    void toggleMute();

private:
    // Runs the handler of an event that is not a timer tick.
    void handle(const std::function<void()>& handler);
    // A key from the pad, as if pressed on the game window: a key the shell
    // reads itself by its name, else only the character it types.
    void padPressed(std::string_view key, std::u32string_view text);
    PadControls::Focus padFocus() const;
    void closeGameWindow() override;
    void showInfoWindow() override;
    void resizeGameWindow(int width, int height) override;

    SteadyClock clock_;
    SteadyCounter counter_;
    PausableTime time_{clock_, counter_};
    MessageBoxFailures failures_;
    TimerService timers_{time_.clock(), failures_};
    PulseOutput output_;
    Sound sound_;
    QString rememberMuteIn_;
    TForm1 form1_{timers_, time_.counter(), *this, sound_};
    Activation activation_;
    PictureSet pictures_;
    GameWindow window_;
    ExtraKeys keys_;
    Notice* notice_;
    std::unique_ptr<TForm3> form3_;
    QtTimerDriver driver_{timers_, time_};
    std::unique_ptr<Gamepad> gamepad_;
    bool closed_ = false;
};

} // namespace zardavi
