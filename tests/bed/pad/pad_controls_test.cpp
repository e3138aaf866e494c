// What the pad does in the game, on a virtual clock: which button types
// which of the game's characters, how a held direction repeats, and that
// nothing a pad sends steps the plane faster than a held key.
#include "pad/PadControls.h"
#include "pad/PlayersPadButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zardavi {
namespace {

using Focus = PadControls::Focus;

// The pad's controls with the time in hand, driven as the program's timer
// drives them: a tick whenever a repeat falls due.
class PadBed {
public:
    // The three callbacks fill type, pause and closeInfo in that order. They capture this, so they
    // write into this bed's own counters, and a copy of the bed would go on reporting to the
    // original.
    explicit PadBed(KeyRepeat repeat = {})
        : controls_({[this](char32_t c) { steps.push_back({now, c}); }, [this] { ++pauses; }, [this] { ++closes; }},
                    repeat)
    {
    }

    // Hands the controls one reading of the pad at the current virtual time. It doesn't move the
    // clock, so two calls in a row are two readings at the same moment.
    void set(const PadSample& sample, Focus focus = Focus::GameWindow) { controls_.take(sample, focus, now); }
    void release() { set({}); }

    // Delivers the repeats due up to and including end, each at its own due time, so the recorded
    // steps carry exact times. The loop finishes only because a tick moves the next due time on or
    // clears it.
    void runTo(long end)
    {
        while (const auto due = controls_.nextDue()) {
            if (*due > end)
                break;
            now = *due;
            controls_.tick(now);
        }
        // The clock reaches end even when nothing was due, so a later reading is stamped with the
        // right time.
        now = end;
    }

    // The characters in the order they were typed, which lets a test check the order of two
    // directions as well as their number.
    std::u32string keys() const
    {
        std::u32string typed;
        for (const Step& s : steps)
            typed += s.key;
        return typed;
    }
    long count(char32_t key) const { return std::count_if(steps.begin(), steps.end(), [&](const Step& s) { return s.key == key; }); }

    struct Step {
        long at;
        char32_t key;
    };
    // Virtual milliseconds. runTo moves it, and a test may also push it on directly to skip the
    // ticks in between.
    long now = 1000;
    std::vector<Step> steps;
    int pauses = 0;
    int closes = 0;
    PadControls& controls() { return controls_; }

private:
    // Declared last, so the counters its callbacks write to are built before it and destroyed
    // after it.
    PadControls controls_;
};

// Builds a sample from the resting pad with one change made to it. It takes a plain function
// pointer, so the lambdas passed here can't capture anything.
PadSample with(void (*change)(PadSample&))
{
    PadSample s;
    change(s);
    return s;
}

TEST(PadControls, EachInputTypesItsKeyOnce)
{
    // Diagonals type the vertical key first, hence "wd". A D-pad and a stick pushed the same way
    // count as one direction, and a stick exactly at the dead zone's limit still counts as
    // resting.
    const struct {
        const char* name;
        PadSample sample;
        std::u32string keys;
        int pauses;
    } cases[] = {
        {"D-pad up", with([](PadSample& s) { s.dpadUp = true; }), U"w", 0},
        {"D-pad left", with([](PadSample& s) { s.dpadLeft = true; }), U"a", 0},
        {"D-pad down", with([](PadSample& s) { s.dpadDown = true; }), U"s", 0},
        {"D-pad right", with([](PadSample& s) { s.dpadRight = true; }), U"d", 0},
        {"stick full left", with([](PadSample& s) { s.leftX = -32768; }), U"a", 0},
        {"stick full right", with([](PadSample& s) { s.leftX = 32767; }), U"d", 0},
        {"stick full up", with([](PadSample& s) { s.leftY = -32768; }), U"w", 0},
        {"stick full down", with([](PadSample& s) { s.leftY = 32767; }), U"s", 0},
        {"stick at the dead zone's edge", with([](PadSample& s) { s.leftX = -kStickDeadZone; }), U"", 0},
        {"stick resting a little off", with([](PadSample& s) { s.leftY = 7000; }), U"", 0},
        {"two directions step both", with([](PadSample& s) { s.dpadUp = true, s.leftX = 32767; }), U"wd", 0},
        {"D-pad and stick the same way step once",
         with([](PadSample& s) { s.dpadUp = true, s.leftY = -32768; }), U"w", 0},
        {"south launches", with([](PadSample& s) { s.south = true; }), U"f", 0},
        {"back shows the information window", with([](PadSample& s) { s.back = true; }), U"i", 0},
        {"start pauses", with([](PadSample& s) { s.start = true; }), U"", 1},
        {"east does nothing in the game", with([](PadSample& s) { s.east = true; }), U"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bed for each case, because a button left down by the case before would not count
        // as newly pressed.
        PadBed bed;
        bed.set(c.sample);
        EXPECT_EQ(bed.keys(), c.keys);
        EXPECT_EQ(bed.pauses, c.pauses);
        EXPECT_EQ(bed.closes, 0);
    }
}

TEST(PadControls, AHeldDirectionRepeatsAsAHeldKey)
{
    // The default repeat starts 660 ms after the press and then comes every 40 ms. Held for 1000
    // ms, that is the press, the step at 660 and (1000 - 660) / 40 = 8 more, the last at 980, so
    // 10 in all. With {500, 20} it is 1 + 1 + 25 = 27, the last falling exactly on the release.
    const struct {
        const char* name;
        KeyRepeat repeat;
        long heldMs;
        long steps;
    } cases[] = {
        {"a tap", {}, 0, 1},
        {"released just before the delay", {}, 659, 1},
        {"held to the delay", {}, 660, 2},
        {"held a second", {}, 1000, 1 + 1 + (1000 - 660) / 40},
        {"held a second at a faster repeat", {500, 20}, 1000, 1 + 1 + (1000 - 500) / 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadBed bed(c.repeat);
        bed.set(with([](PadSample& s) { s.dpadRight = true; }));
        bed.runTo(bed.now + c.heldMs);
        bed.release();
        // Five more seconds after the release would show any repeat that was left running.
        bed.runTo(bed.now + 5000);
        EXPECT_EQ(bed.count(U'd'), c.steps);
        // The total equals the count of 'd', so no other character was typed.
        EXPECT_EQ(bed.steps.size(), std::size_t(c.steps));
    }
}

TEST(PadControls, TwoHeldDirectionsRepeatTogether)
{
    PadBed bed;
    bed.set(with([](PadSample& s) { s.dpadUp = true, s.dpadLeft = true; }));
    bed.runTo(bed.now + 1000);
    // Each direction gets the full 10 steps of a single held one: the press, the step at 660 ms
    // and 8 more by 980 ms. Holding two neither halves nor delays either of them.
    EXPECT_EQ(bed.count(U'w'), 10);
    EXPECT_EQ(bed.count(U'a'), 10);
}

TEST(PadControls, LaunchNeverRepeats)
{
    PadBed bed;
    bed.set(with([](PadSample& s) { s.south = true; }));
    bed.runTo(bed.now + 10'000);
    // A second reading with the button still down is no new press, so it must not launch again.
    bed.set(with([](PadSample& s) { s.south = true; }));
    EXPECT_EQ(bed.keys(), U"f");
    EXPECT_FALSE(bed.controls().nextDue());
}

TEST(PadControls, InTheInformationWindowOnlySouthAndEastCloseIt)
{
    const struct {
        const char* name;
        PadSample sample;
        int closes;
    } cases[] = {
        {"south", with([](PadSample& s) { s.south = true; }), 1},
        {"east", with([](PadSample& s) { s.east = true; }), 1},
        {"back", with([](PadSample& s) { s.back = true; }), 0},
        {"start", with([](PadSample& s) { s.start = true; }), 0},
        {"D-pad", with([](PadSample& s) { s.dpadLeft = true; }), 0},
        {"stick", with([](PadSample& s) { s.leftX = 32767; }), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadBed bed;
        bed.set(c.sample, Focus::InfoWindow);
        // Two seconds is well past the 660 ms delay, so a direction that started repeating behind
        // the window would show up in the keys.
        bed.runTo(bed.now + 2000);
        EXPECT_EQ(bed.closes, c.closes);
        EXPECT_EQ(bed.keys(), U"");
        EXPECT_EQ(bed.pauses, 0);
    }
}

// Start in the information window opens the settings window, where each
// push or press is one move, as the keyboard's.
TEST(PadControls, StartInTheInformationWindowOpensTheSettingsWhereThePadMoves)
{
    int opened = 0;
    std::vector<PadControls::Move> moves;
    // Built without PadBed, whose three callbacks leave out those of the settings window. With
    // buttonInSettings left unset, the south press goes straight through as a move.
    PadControls controls({.type = [](char32_t) {},
                          .pause = [] {},
                          .closeInfo = [] {},
                          .openSettings = [&] { ++opened; },
                          .moveInSettings = [&](PadControls::Move m) { moves.push_back(m); }},
                         {});
    long now = 1000;
    controls.take(with([](PadSample& s) { s.start = true; }), Focus::InfoWindow, now);
    EXPECT_EQ(opened, 1);
    // Nine readings make six moves: the empty one is a release, the second stick-up is the same
    // push still held, and start does nothing in this window. The others need no release between
    // them, since each presses something that was up in the reading before.
    const PadSample presses[] = {
        with([](PadSample& s) { s.dpadDown = true; }), {}, with([](PadSample& s) { s.leftY = -32768; }),
        with([](PadSample& s) { s.leftY = -32768; }), with([](PadSample& s) { s.dpadRight = true; }),
        with([](PadSample& s) { s.dpadLeft = true; }), with([](PadSample& s) { s.south = true; }),
        with([](PadSample& s) { s.east = true; }), with([](PadSample& s) { s.start = true; }),
    };
    // The readings are 5000 ms apart, far beyond the repeat delay, yet the stick held over two of
    // them still moves only once.
    for (const PadSample& sample : presses)
        controls.take(sample, Focus::SettingsWindow, now += 5000);
    using Move = PadControls::Move;
    EXPECT_EQ(moves, (std::vector<Move>{Move::Next, Move::Previous, Move::Right, Move::Left, Move::Press,
                                        Move::Leave}));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(controls.nextDue()) << "nothing repeats there";
}

// Awaiting a button of the player's, the settings window hears each one
// pressed, and one it takes moves nothing.
TEST(PadControls, InTheSettingsWindowEachButtonIsNamedAndOneTakenMovesNothing)
{
    std::vector<std::string> named;
    std::vector<PadControls::Move> moves;
    // The answer buttonInSettings gives: false lets the press go on to act as a move, true uses it
    // up.
    bool taking = false;
    PadControls controls({.type = [](char32_t) {},
                          .pause = [] {},
                          .closeInfo = [] {},
                          .moveInSettings = [&](PadControls::Move m) { moves.push_back(m); },
                          .buttonInSettings =
                              [&](const char* name) {
                                  named.push_back(name);
                                  return taking;
                              }},
                         {});
    long now = 1000;
    controls.take(with([](PadSample& s) { s.south = true; }), Focus::SettingsWindow, now += 100);
    controls.take({}, Focus::SettingsWindow, now += 100);
    taking = true;
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
    // its own type and the braced list could not be looped over.
    for (auto press : {+[](PadSample& s) { s.west = true; }, +[](PadSample& s) { s.north = true; },
                       +[](PadSample& s) { s.south = true; }, +[](PadSample& s) { s.back = true; }}) {
        controls.take(with(press), Focus::SettingsWindow, now += 100);
        // The release between presses makes the next one count as new.
        controls.take({}, Focus::SettingsWindow, now += 100);
    }
    // South is heard both times as "A", but only the first press, made while taking was false,
    // becomes Move::Press.
    EXPECT_EQ(named, (std::vector<std::string>{"A", "X", "Y", "A", "Back"}));
    EXPECT_EQ(moves, std::vector<PadControls::Move>{PadControls::Move::Press});
}

// The player's buttons from the settings, by their names, in the game
// window: the design's ones given away do nothing there, and a button may
// serve one action only.
TEST(PadControls, ThePlayersButtonsActInTheGameWindow)
{
    PadBed bed;
    Settings settings;
    settings.buttonsOf(PadAction::Launch) = {"B", "X"};
    settings.buttonsOf(PadAction::Pause) = {"Back"};
    settings.buttonsOf(PadAction::Info) = {"Y"};
    bed.controls().setButtons(padButtonsFor(settings));
    // In this order: south has lost its action, east (B) and west (X) launch, north (Y) opens the
    // information window, start has lost its action, and back pauses. That gives "ffi" and one
    // pause.
    const PadSample presses[] = {
        with([](PadSample& s) { s.south = true; }), with([](PadSample& s) { s.east = true; }),
        with([](PadSample& s) { s.west = true; }),  with([](PadSample& s) { s.north = true; }),
        with([](PadSample& s) { s.start = true; }), with([](PadSample& s) { s.back = true; }),
    };
    for (const PadSample& sample : presses) {
        bed.set(sample);
        bed.release();
    }
    EXPECT_EQ(bed.keys(), U"ffi");
    EXPECT_EQ(bed.pauses, 1);
}

TEST(PadControls, NothingActsWhileAnotherProgramHasTheKeyboard)
{
    PadBed bed;
    // Buttons, D-pad and stick all at once, so one reading covers every input that acts in either
    // window.
    PadSample everything;
    everything.dpadUp = everything.dpadLeft = everything.south = everything.east = true;
    everything.start = everything.back = true;
    everything.leftX = 32767;
    bed.set(everything, Focus::Elsewhere);
    bed.runTo(bed.now + 2000);
    EXPECT_EQ(bed.keys(), U"");
    EXPECT_EQ(bed.pauses + bed.closes, 0);
}

TEST(PadControls, AButtonStillDownFromBeforeDoesNothing)
{
    // South closes the information window; the same press must not then
    // launch once the game window has the keyboard back.
    PadBed bed;
    const PadSample south = with([](PadSample& s) { s.south = true; });
    bed.set(south, Focus::InfoWindow);
    bed.set(south, Focus::GameWindow);
    EXPECT_EQ(bed.closes, 1);
    EXPECT_EQ(bed.keys(), U"");
    // Only after a reading with the button up does the next one count as a press.
    bed.release();
    bed.set(south);
    EXPECT_EQ(bed.keys(), U"f");
}

TEST(PadControls, HeldDirectionsStopWhenTheGameWindowLosesTheKeyboard)
{
    PadBed bed;
    const PadSample right = with([](PadSample& s) { s.dpadRight = true; });
    bed.set(right);
    // 680 ms lies between the first repeat at 660 and the next at 700, so exactly two steps have
    // been typed when the focus goes.
    bed.runTo(bed.now + 680);
    bed.set(right, Focus::Elsewhere);
    bed.runTo(bed.now + 2000);
    EXPECT_EQ(bed.count(U'd'), 2);
    // Back in the game window, the direction still held steers only once
    // pressed again.
    bed.set(right);
    bed.runTo(bed.now + 2000);
    EXPECT_EQ(bed.count(U'd'), 2);
}

TEST(PadControls, APadPulledOutMidHoldLeavesNothingHeld)
{
    PadBed bed;
    bed.set(with([](PadSample& s) { s.leftX = 32767, s.dpadUp = true; }));
    bed.runTo(bed.now + 680);
    // What an unplugged pad reads as: nothing pressed.
    bed.release();
    EXPECT_FALSE(bed.controls().anythingHeld());
    EXPECT_FALSE(bed.controls().nextDue());
    bed.runTo(bed.now + 5000);
    // Both directions step on the press and again at 660 ms, up before right each time. The
    // release at 680 comes before the repeat due at 700.
    EXPECT_EQ(bed.keys(), U"wdwd");
}

TEST(PadControls, NonsenseNeverStepsFasterThanAHeldKey)
{
    // Each flicker sets the sample for millisecond t, so the input changes as often as every
    // millisecond, far faster than the 40 ms between repeats.
    const struct {
        const char* name;
        void (*flicker)(PadSample&, long t);
    } cases[] = {
        {"stick jumping in and out of the dead zone", [](PadSample& s, long t) { s.leftX = t % 2 ? 32767 : 0; }},
        {"stick jumping from side to side", [](PadSample& s, long t) { s.leftX = t % 2 ? 32767 : -32768; }},
        {"D-pad chattering", [](PadSample& s, long t) { s.dpadDown = t % 3 != 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadBed bed;
        const long start = bed.now;
        for (long t = 0; t < 2000; ++t) {
            PadSample s;
            c.flicker(s, t);
            // Repeats due by this moment are delivered before the new reading, as they would be
            // with a timer running.
            bed.runTo(start + t);
            bed.set(s);
        }
        // The time of the last step, kept per key: jumping from side to side types both 'a' and
        // 'd', and the limit holds for each key by itself.
        std::map<char32_t, long> last;
        for (const auto& step : bed.steps) {
            if (last.count(step.key)) {
                EXPECT_GE(step.at - last[step.key], KeyRepeat{}.intervalMs) << "at " << step.at;
            }
            last[step.key] = step.at;
        }
        // Without a single step the loop above would check nothing and the case would pass for no
        // reason.
        EXPECT_GT(bed.steps.size(), 0u);
    }
}

TEST(PadControls, ALateTickStepsOnceAndGoesOnFromThere)
{
    // A busy program looks at the pad late: the repeat does not catch up.
    PadBed bed;
    bed.set(with([](PadSample& s) { s.dpadLeft = true; }));
    // Moves the clock without ticking, as if the program had been busy for three seconds.
    bed.now += 3000;
    bed.controls().tick(bed.now);
    // The press and one late step. Catching up would have added 59 steps, the one at 660 ms and 58
    // more by 3000. The next is due 40 ms after the late tick itself, not after the time it was
    // meant for.
    EXPECT_EQ(bed.count(U'a'), 2);
    EXPECT_EQ(bed.controls().nextDue(), bed.now + KeyRepeat{}.intervalMs);
}

} // namespace
} // namespace zardavi
