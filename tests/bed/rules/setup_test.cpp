// The game setup run by every activation, and what the first one leaves.
#include "game/Messages.h"
#include "tests/bed/ReplayBed.h"
#include "tests/bed/FixedCounter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace zardavi {
namespace {

// A dump as name -> rest of line, for comparing two states line by line.
std::map<std::string, std::string> linesOf(const std::string& dump)
{
    std::map<std::string, std::string> lines;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        // The name ends at the first blank and the rest stays one string, blanks included. A line
        // without a blank maps to an empty string, and a repeated name would keep its last line.
        const auto blank = line.find(' ');
        lines[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    return lines;
}

TEST(GameSetup, TheFirstActivationSetsUpAGame)
{
    // Building the bed already runs the first activation; no time is advanced, so everything below
    // is the state before any tick.
    ReplayBed bed(123456);
    const TForm1& g = bed.game();
    const GameState& s = g.state;

    EXPECT_EQ(s.MissilesLeft, 10);
    EXPECT_EQ(s.Hits, 0);
    EXPECT_EQ(s.Lives, 3);
    EXPECT_EQ(s.LoadLevel, 100);
    for (int flag : {s.MissilesAway, s.EnemyHit, s.PlayerHit, s.Rammed, s.EnemyFiring, s.FireTicks,
                     s.EnemyBlastFrame, s.PlayerBlastFrame})
        EXPECT_EQ(flag, 0);

    // The enemy's column is the first draw after the restart from the counter.
    FixedCounter counter;
    // Same value as the bed's start offset. Since no virtual time has passed, this second
    // generator restarts from the seed the game used and its first draw must match.
    counter.value = 123456;
    Random expected(counter);
    expected.restartFromCounter();
    EXPECT_EQ(g.Image3.top(), -72);
    EXPECT_EQ(g.Image3.left(), expected.random(900) + 72);
    for (const Picture* bullet : {&g.Image11, &g.Image12}) {
        EXPECT_EQ(bullet->left(), g.Image3.left()) << bullet->name();
        EXPECT_EQ(bullet->top(), -72) << bullet->name();
    }
    for (const Picture* frame : {&g.Image6, &g.Image7, &g.Image8, &g.Image9, &g.Image10, &g.Image13, &g.Image14,
                                 &g.Image15, &g.Image16, &g.Image17}) {
        EXPECT_EQ(frame->left(), -100) << frame->name();
        // Parking a frame changes its Left alone; Top is still the one of the design.
        EXPECT_EQ(frame->top(), frame->designBox().top) << frame->name();
    }
    EXPECT_EQ(g.Image2.left(), 480);
    EXPECT_EQ(g.Image2.top(), 592);

    EXPECT_EQ(g.Label1.text(), "10");
    EXPECT_EQ(g.Label4.text(), "0");
    EXPECT_EQ(g.Label7.text(), "3");
    EXPECT_EQ(g.Label5.text(), kMissileLoaded);
    EXPECT_EQ(g.Label5.fontColour(), kRed);
    EXPECT_EQ(g.Label5.fontSize(), 30);
    EXPECT_EQ(g.ProgressBar1.position(), 100);
    EXPECT_EQ(bed.windowWidth(), 1024);
    EXPECT_EQ(bed.windowHeight(), 768);

    EXPECT_TRUE(g.Timer3.enabled());
    EXPECT_EQ(g.Timer3.interval(), 100);
    for (const Timer* t : {&g.Timer1, &g.Timer2, &g.Timer4, &g.Timer5})
        EXPECT_FALSE(t->enabled());
    // This is the interval as set, not the pace seen: the missile tests get a flight tick every 10
    // ms.
    EXPECT_EQ(g.Timer1.interval(), 1);
    EXPECT_EQ(g.Timer2.interval(), 1100);
    EXPECT_EQ(g.Timer4.interval(), 100);
    EXPECT_EQ(g.Timer5.interval(), 100);
}

TEST(GameSetup, NoTickComesBeforeTheFirstOneHundredMilliseconds)
{
    ReplayBed bed;
    bed.advance(99);
    EXPECT_EQ(bed.game().Image3.top(), -72);
    bed.advance(1);
    EXPECT_EQ(bed.game().Image3.top(), -71);
}

// A later setup resets exactly its own values and leaves everything else of a
// game in full swing alone.
TEST(GameSetup, ALaterSetupChangesOnlyWhatItSets)
{
    ReplayBed bed(99);
    TForm1& g = bed.game();
    // Four d move the plane from 480 to 500, three w from 592 to 577, and f launches the pair. The
    // 2500 ms then hold two reload ticks, at 1100 and 2200, so flight and reload are both under
    // way when the setup comes.
    bed.type("ddddwwwf");
    bed.advance(2500);
    // Values set by hand to differ from a new game's, so that a reset, or a missing one, is
    // visible in the dump.
    g.state.Hits = 4;
    g.Label4.setText("4");
    g.state.Lives = 1;
    g.state.EnemyHit = 1;
    g.state.EnemyFiring = 1;
    g.state.FireTicks = 17;
    g.state.Rammed = 1;
    g.state.PlayerHit = 1;
    g.state.EnemyBlastFrame = 3;
    g.state.PlayerBlastFrame = 2;
    g.Image9.setLeft(300);
    g.Image16.setLeft(310);
    g.Label2.setText("x");
    g.Label8.setText("y");
    g.Label8.setFontSize(30);
    g.Label12.setText("z");
    g.Label3.hide();
    g.Timer4.setEnabled(true);
    g.Timer5.setEnabled(true);
    const auto before = linesOf(bed.dump());

    // Closing the information window activates the game window again, which runs the setup. No
    // time is advanced between the two dumps, so a changed line comes from the setup and not from
    // a tick.
    bed.type("i");
    bed.closeInfo();
    const auto after = linesOf(bed.dump());

    // Names missing here must keep their line. Among them are Image4 and Image5, the pair in
    // flight, Image2, the plane, and all five timers.
    const std::set<std::string> setBySetup = {
        "Image3", "Image11", "Image12", "Image6", "Image7", "Image8", "Image9", "Image10", "Image13", "Image14",
        "Image15", "Image16", "Image17", "Label1", "Label4", "Label5", "Label7", "ProgressBar1", "MissilesLeft",
        "Hits", "Lives", "LoadLevel", "MissilesAway", "PlayerHit", "Rammed", "EnemyFiring", "FireTicks",
        "EnemyBlastFrame", "PlayerBlastFrame"};
    for (const auto& [name, line] : before) {
        if (setBySetup.count(name) == 0) {
            EXPECT_EQ(after.at(name), line) << name << " changed";
        }
    }
    EXPECT_EQ(after.at("Label4"), "72 40 1 8 #000000 \"0\"");
    EXPECT_EQ(after.at("Hits"), "0");
    EXPECT_EQ(after.at("LoadLevel"), "100");
    // Unlike PlayerHit and Rammed, EnemyHit is not reset by the setup, so the 1 set above
    // survives.
    EXPECT_EQ(after.at("EnemyHit"), "1");
    EXPECT_EQ(after.at("Timer1"), before.at("Timer1"));
    EXPECT_EQ(after.at("Image2"), "500 577 1");
}

// The column is a draw from 0..899 plus 72, which gives 72 to 971.
TEST(GameSetup, TheEnemyColumnSpansSeventyTwoToNineHundredSeventyOne)
{
    int lowest = 10000, highest = -10000;
    for (std::uint64_t start = 0; start < 40000; ++start) {
        // A new bed for each start, since the column is drawn during the first activation. The
        // largest product, 39999 * 104729, is below 2^32, so no two starts share the low 32 bits
        // the generator restarts from.
        ReplayBed bed(start * 104729);
        const int left = bed.game().Image3.left();
        lowest = std::min(lowest, left);
        highest = std::max(highest, left);
    }
    EXPECT_EQ(lowest, 72);
    EXPECT_EQ(highest, 971);
}

TEST(GameWindowClose, QEndsEverythingAndNoTickFollows)
{
    ReplayBed bed;
    // One enemy tick has passed and the next is 50 ms away, so the game is closed with a tick
    // still pending.
    bed.advance(150);
    const int top = bed.game().Image3.top();
    bed.type("q");
    EXPECT_TRUE(bed.closed());
    bed.advance(5000);
    bed.type("d");
    EXPECT_EQ(bed.game().Image3.top(), top);
    EXPECT_EQ(bed.game().Image2.left(), 480);
    // Stronger than an unmoved enemy: no timer has a tick scheduled any more.
    EXPECT_FALSE(bed.timers().nextDue().has_value());
}

} // namespace
} // namespace zardavi
