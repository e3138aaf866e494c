// The headless replay bed: the whole game (state, scene, timers and handlers)
// on a virtual clock. A test types characters, advances time and reads every
// component; minutes of play take milliseconds.
#pragma once

#include "app/Activation.h"
#include "app/FailureSink.h"
#include "app/TimerService.h"
#include "game/Cue.h"
#include "game/Unit1.h"
#include "tests/bed/VirtualClock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zardavi {

// A cue as the bed heard it: what, and at which virtual time.
struct HeardCue {
    Micros at;
    Cue cue;
    bool operator==(const HeardCue&) const = default;
};

class ReplayBed final : private Shell, private FailureSink, private CueSink {
public:
    // Creates the game at virtual time 0 and activates it there.
    explicit ReplayBed(std::uint64_t counterStart = 0);

    void advance(int ms);
    // Each character goes to the active window: the information window while
    // it is shown (its focused button takes a space as a press), else the game.
    void type(char32_t character);
    void type(std::string_view utf8);
    // Closes the information window as its button would; ignored when hidden.
    void closeInfo();
    // F2, a key rather than a character: a new game. It goes to the active
    // window, and the information window has no use for it.
    void pressF2();
    // Lets `ms` milliseconds pass while the event loop is busy elsewhere:
    // ticks that fall due wait for the next advance.
    void stall(int ms);

    TForm1& game() { return game_; }
    const TForm1& game() const { return game_; }
    const TimerService& timers() const { return timers_; }
    Micros now() const { return clock_.now(); }
    // How often the timers would have woken the program so far.
    long wakeUps() const { return clock_.wakeUps(); }
    bool infoShown() const { return infoShown_; }
    bool closed() const { return closed_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Every cue the rules gave so far, in order.
    const std::vector<HeardCue>& cues() const { return cues_; }
    // Texts of failures that escaped a handler, in order.
    const std::vector<std::string>& failures() const { return failures_; }

    // The whole state as the replay tool prints it.
    std::string dump() const;

private:
    void closeGameWindow() override;
    void showInfoWindow() override;
    void resizeGameWindow(int width, int height) override;
    void report(const std::string& text) override { failures_.push_back(text); }
    void cue(Cue cue) override { cues_.push_back({clock_.now(), cue}); }

    VirtualClock clock_;
    VirtualCounter counter_;
    TimerService timers_;
    TForm1 game_;
    Activation activation_;
    bool infoShown_ = false;
    bool closed_ = false;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    std::vector<std::string> failures_;
    std::vector<HeardCue> cues_;
};

// Decodes UTF-8 leniently: a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

} // namespace zardavi
