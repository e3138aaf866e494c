// The game session as the one door of a game: whichever way an event comes
// in, the ticks held back until then reach the game first; once the game
// window has closed nothing comes in at all; the front end hears what it
// must, once.
#include "game/NoCues.h"
#include "game/Unit1.h"
#include "time/FailureSink.h"
#include "session/FrontEnd.h"
#include "session/GameSession.h"
#include "tests/bed/ReplayBed.h"
#include "tests/bed/VirtualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zardavi {
namespace {

// A game whose missile pair missed and has climbed far above the window,
// where its flight ticks are held back instead of waking the program.
std::uint64_t counterStartWithAPairFarAbove()
{
    for (std::uint64_t start = 0;; start += 7919) {
        ReplayBed bed(start);
        bed.type(U'f');
        bed.advance(5000);
        const TForm1& g = bed.game();
        if (g.Timer1.enabled() && g.Image4.top() < -g.Image3.height())
            return start;
    }
}

struct Entry {
    const char* name;
    std::function<void(GameSession&)> enter;
};

// An event after a stall, while the pair's ticks are held back, sees the
// game exactly as a twin that was woken for every one of them.
TEST(GameSession, EveryEntryDeliversTheHeldBackTicksFirst)
{
    const std::uint64_t start = counterStartWithAPairFarAbove();
    const Entry entries[] = {
        {"a typed character", [](GameSession& s) { s.typed(U"d"); }},
        {"a key the shell reads", [](GameSession& s) { s.keyPressed("Left", false, U""); }},
        {"a key that only types", [](GameSession& s) { s.keyPressed("W", false, U"w"); }},
        {"the pause", [](GameSession& s) { s.keyPressed("P", false, U"p"); }},
        {"a key for the windows alone", [](GameSession& s) { s.keyPressed("F11", false, U""); }},
        {"the window restored", [](GameSession& s) { s.windowRestored(); }},
        {"the desktop's close", [](GameSession& s) { s.closeRequested(); }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        ReplayBed stalled(start), woken(start);
        for (ReplayBed* bed : {&stalled, &woken}) {
            bed->type(U'f');
            bed->advance(5000);
            // On to a moment well before the next wake-up, so that only
            // held-back flight ticks fall due until the event.
            while (*bed->session().nextWake() - bed->now() < 40'000)
                bed->advance(1);
        }
        const int gap = int((*stalled.session().nextWake() - stalled.now()) / 1000) - 1;
        stalled.stall(gap);
        woken.advance(gap);
        ASSERT_NE(stalled.game().Image4.top(), woken.game().Image4.top()) << "no tick was held back";
        entry.enter(stalled.session());
        entry.enter(woken.session());
        EXPECT_EQ(stalled.dump(), woken.dump());
    }
}

// What the session asks of the windows, in order.
class Recorder final : public FrontEnd, public FailureSink {
public:
    std::vector<std::string> calls;
    void closeGameWindow() override { calls.push_back("close"); }
    void showInfoWindow() override { calls.push_back("info"); }
    void resizeGameWindow(int width, int height) override
    {
        calls.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
    }
    void toggleFullScreen() override { calls.push_back("full screen"); }
    void leaveFullScreen() override { calls.push_back("leave full screen"); }
    void toggleMute() override { calls.push_back("mute"); }
    void watchFastestVictory() override { calls.push_back("watch"); }
    void newGameBegun() override { calls.push_back("new game"); }
    void pausedChanged(bool paused) override { calls.push_back(paused ? "paused" : "going on"); }
    void gameRecorded(const GameRecord&) override { calls.push_back("recorded"); }
    void report(const std::string& text) override { calls.push_back("failure " + text); }
};

class GameSessionFrontEnd : public testing::Test {
protected:
    VirtualClock clock;
    VirtualCounter counter{clock, 0};
    Recorder windows;
    std::unique_ptr<GameSession> made = GameSession::make(
        {.wallClock = clock, .counter = counter, .frontEnd = windows, .failures = windows, .cues = noCues()});
    GameSession& session = *made;

    void expectCalls(std::vector<std::string> expected)
    {
        EXPECT_EQ(windows.calls, expected);
        windows.calls.clear();
    }
};

TEST_F(GameSessionFrontEnd, HearsEachKeyForTheWindowsAndEachChangeOfPauseOnce)
{
    session.windowShown(false);
    expectCalls({"resize 1024x768"});
    session.keyPressed("F11", false, U"");
    session.keyPressed("F11", true, U"");
    session.keyPressed("Esc", false, U"");
    session.keyPressed("M", false, U"m");
    expectCalls({"full screen", "leave full screen", "mute"});
    session.keyPressed("P", false, U"p");
    session.keyPressed("P", true, U"p");
    session.setPaused(true);
    expectCalls({"paused"});
    EXPECT_FALSE(session.nextWake()) << "a paused game wakes nothing";
    session.newGame();
    expectCalls({"recorded", "going on", "resize 1024x768", "new game"});
    EXPECT_TRUE(session.nextWake());
}

TEST_F(GameSessionFrontEnd, ANewGameWaitsWhileTheInformationWindowIsShown)
{
    session.windowShown(false);
    session.typed(U"i");
    expectCalls({"resize 1024x768", "info"});
    session.newGame();
    session.keyPressed("F2", false, U"");
    expectCalls({});
    EXPECT_TRUE(session.infoShown());
    session.infoWindowClosed();
    EXPECT_FALSE(session.infoShown());
    expectCalls({"resize 1024x768"});
}

TEST_F(GameSessionFrontEnd, AfterTheCloseNothingComesInAndNothingTicks)
{
    session.windowShown(false);
    session.typed(U"q");
    expectCalls({"resize 1024x768", "recorded", "close"});
    EXPECT_TRUE(session.closed());
    EXPECT_FALSE(session.nextWake());
    const int planeLeft = session.game().Image2.left();
    session.typed(U"d");
    session.keyPressed("Right", false, U"");
    session.keyPressed("F11", false, U"");
    session.setPaused(true);
    session.newGame();
    session.infoWindowClosed();
    session.closeRequested();
    EXPECT_FALSE(session.wake());
    expectCalls({});
    EXPECT_EQ(session.game().Image2.left(), planeLeft);
}

} // namespace
} // namespace zardavi
