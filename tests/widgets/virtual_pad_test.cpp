// The gamepad layer with SDL's virtual pad on Qt's real event loop: found
// when announced, read through SDL's game-controller mapping, repeating a
// held direction on its timer, and letting go of everything when pulled out.
// Each wait polls for what it checks, with a deadline a busy machine meets.
#include "pad/Gamepad.h"
#include "pad/PadSettings.h"
#include "tests/widgets/VirtualPad.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace zardavi {
namespace {

// Holds a virtual pad and a Gamepad whose callbacks write into the fixture's own fields. The order
// of the fields matters: gamepad comes last, so what its callbacks capture is built before it and
// destroyed after it.
class GamepadTest : public testing::Test {
protected:
    VirtualPad pad;
    PadControls::Focus focus = PadControls::Focus::GameWindow;
    std::u32string typed;
    int pauses = 0;
    int closes = 0;
    Gamepad gamepad{{[this](char32_t c) { typed += c; }, [this] { ++pauses; }, [this] { ++closes; }},
                    [this] { return focus; }, options()};

    static Gamepad::Options options()
    {
        Gamepad::Options o;
        // A directory that does not exist lists none of the machine's own input devices; the tests
        // call padAnnounced() themselves.
        o.classInputDir = "/nonexistent";
        return o;
    }

    void SetUp() override
    {
        gamepad.padAnnounced();
        // Exactly one pad is expected, and a failed assertion here keeps the test's body from
        // running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gamepad.padCount() == 1; }, kDeadline));
    }

    long count(char32_t key) const { return std::count(typed.begin(), typed.end(), key); }

    // Lets go, waits until the game has seen it, and shows no step comes after.
    void releaseAndCheckStill(const std::function<void()>& release)
    {
        release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !gamepad.steering(); }, kDeadline));
        // Taken only once steering() is false, so steps typed before the release was noticed are
        // allowed. The event loop then runs for 300 ms, in which a repeat every 40 ms would add
        // about seven keys.
        const std::u32string before = typed;
        QTest::qWait(300);
        EXPECT_EQ(typed, before);
    }
};

TEST_F(GamepadTest, EachButtonActsThroughTheControllerMapping)
{
    // Start types nothing, so its keys are empty and its pause count is 1. The stick is pushed to
    // the ends of SDL's signed 16-bit axis, where a positive Y is down.
    const struct {
        const char* name;
        std::function<void(VirtualPad&, bool)> use;
        std::u32string keys;
        int pauses;
    } cases[] = {
        {"D-pad up", [](VirtualPad& p, bool on) { p.press(SDL_CONTROLLER_BUTTON_DPAD_UP, on); }, U"w", 0},
        {"D-pad left", [](VirtualPad& p, bool on) { p.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, on); }, U"a", 0},
        {"D-pad down", [](VirtualPad& p, bool on) { p.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, on); }, U"s", 0},
        {"D-pad right", [](VirtualPad& p, bool on) { p.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, on); }, U"d", 0},
        {"stick left", [](VirtualPad& p, bool on) { p.tilt(SDL_CONTROLLER_AXIS_LEFTX, on ? -32768 : 0); }, U"a", 0},
        {"stick down", [](VirtualPad& p, bool on) { p.tilt(SDL_CONTROLLER_AXIS_LEFTY, on ? 32767 : 0); }, U"s", 0},
        {"south", [](VirtualPad& p, bool on) { p.press(SDL_CONTROLLER_BUTTON_A, on); }, U"f", 0},
        {"back", [](VirtualPad& p, bool on) { p.press(SDL_CONTROLLER_BUTTON_BACK, on); }, U"i", 0},
        {"start", [](VirtualPad& p, bool on) { p.press(SDL_CONTROLLER_BUTTON_START, on); }, U"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typed.clear();
        pauses = 0;
        c.use(pad, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !typed.empty() || pauses > 0; }, kDeadline));
        // Read before the release, with no event loop in between, so a higher count means the pad
        // was looked at after letting go. Without that wait the next case could begin with this
        // button still held.
        const long looks = gamepad.wakeUps();
        c.use(pad, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gamepad.wakeUps() > looks; }, kDeadline));
        // Released within the repeat delay on any machine that is not stalled
        // for over half a second: one step.
        EXPECT_EQ(typed.substr(0, 1), c.keys);
        EXPECT_EQ(pauses, c.pauses);
    }
}

TEST_F(GamepadTest, AHeldDirectionRepeatsUntilReleased)
{
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    // The press itself accounts for one step; the other three can come only from repeating.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(U'd') >= 4; }, kDeadline));
    releaseAndCheckStill([&] { pad.release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); });
    EXPECT_EQ(typed, std::u32string(typed.size(), U'd'));
}

TEST_F(GamepadTest, InTheInformationWindowSouthAndEastCloseIt)
{
    // The lambda given to gamepad reads this field at each call, so changing it after construction
    // takes effect.
    focus = PadControls::Focus::InfoWindow;
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}) {
        const int before = closes;
        pad.press(button);
        // In the game window the south button types f; here it has to raise closes instead, and
        // typed must still be empty at the end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return closes == before + 1; }, kDeadline));
        const long looks = gamepad.wakeUps();
        pad.release(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return gamepad.wakeUps() > looks; }, kDeadline));
    }
    EXPECT_EQ(typed, U"");
}

TEST_F(GamepadTest, PulledOutMidHoldNothingStaysHeldAndSdlStops)
{
    // Stick and D-pad are held together in different directions, and two of each letter show that
    // both repeat.
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(U'd') >= 2 && count(U'w') >= 2; }, kDeadline));
    releaseAndCheckStill([&] { pad.pullOut(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return gamepad.padCount() == 0; }, kDeadline));
    // SDL may run on for kSearchTime after the pad is gone, so the wait allows that on top of the
    // usual deadline.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gamepad.sdlRunning(); }, Gamepad::kSearchTime + kDeadline));
    // Plugged in again, announced again: found again.
    pad.plugIn();
    gamepad.padAnnounced();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gamepad.padCount() == 1; }, kDeadline));
}

TEST_F(GamepadTest, AnIdlePadWakesTheProgramAtMostSixtyTimesASecond)
{
    // A timer never fires sooner than asked, only later: counted against the
    // time that passed, this holds however busy the machine.
    QElapsedTimer elapsed;
    elapsed.start();
    const long before = gamepad.wakeUps();
    QTest::qWait(1000);
    const long wakeUps = gamepad.wakeUps() - before;
    EXPECT_GT(wakeUps, 0);
    // The extra one is for a timer already part way through its interval when counting began: with
    // an interval of 20 ms, 1000 ms allow 51 wake-ups.
    EXPECT_LE(wakeUps, elapsed.elapsed() / Gamepad::kLookInterval + 1);
    // In whole milliseconds this needs an interval of at least 17: 1000 / 17 is 58, while 1000 /
    // 16 is 62.
    EXPECT_LE(1000 / Gamepad::kLookInterval, 60);
}

TEST(GamepadWithoutSdl, AFailedStartIsSaidOnceAndLeavesTheGameAlone)
{
    Gamepad::Options options;
    options.library = "libzardavi-no-such-sdl.so.0";
    std::u32string typed;
    Gamepad gamepad({[&](char32_t c) { typed += c; }, {}, {}}, [] { return PadControls::Focus::GameWindow; },
                    options);
    testing::internal::CaptureStderr();
    gamepad.padAnnounced();
    gamepad.padAnnounced();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(gamepad.sdlRunning());
    EXPECT_EQ(gamepad.wakeUps(), 0);
    const std::string message = "zardavi: a játékvezérlő nem használható";
    ASSERT_NE(said.find(message), std::string::npos) << said;
    // The second search starts one past the first match, so finding nothing proves that two
    // announcements gave one message.
    EXPECT_EQ(said.find(message, said.find(message) + 1), std::string::npos) << said;
    EXPECT_NE(said.find("libzardavi-no-such-sdl.so.0"), std::string::npos) << said;
}

TEST(PadSettings, RepeatFollowsTheRateTheDesktopTells)
{
    // The interval is 1000 / rate, so 50 gives 20 ms. An untold, zero or negative rate falls back
    // to 40 ms, and 5000, which would divide down to 0, is held at 1.
    const struct {
        int rate;
        long intervalMs;
    } cases[] = {
        {kQtUntoldRepeatRate, 40}, {25, 40}, {50, 20}, {10, 100}, {0, 40}, {-5, 40}, {5000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(keyRepeatFromRate(c.rate).intervalMs, c.intervalMs);
        EXPECT_EQ(keyRepeatFromRate(c.rate).delayMs, 660);
    }
}

} // namespace
} // namespace zardavi
