// The missile pair: launch (key f), flight (Timer1) and reload (Timer2).
#include "game/Messages.h"
#include "game/Unit1.h"

#include <limits>
#include <string>

namespace zardavi {

namespace {

constexpr int kClimb = 2;

// The pair climbs for as long as an int can say where it is. After the tenth
// launch it flies for ever; some four months on, its Top would pass the least
// int. There it stops, as far above the window as a Top can be, where nothing
// can reach it: every Top before that is the one it always was.
int climbed(int top)
{
    return top >= std::numeric_limits<int>::min() + kClimb ? top - kClimb : top;
}

} // namespace

void TForm1::Launch()
{
    if (state.LoadLevel != 100) {
        Label2.setFontColour(kRed);
        Label2.setText(kMissileFault);
        cues_.cue(Cue::LaunchRefused);
        return;
    }
    ProgressBar1.step(-100);
    state.LoadLevel = 0;
    state.MissilesLeft = state.MissilesLeft - 1;
    Label5.setText("");
    Label2.setText("");
    Timer1.setEnabled(true);
    // One of the rules' own mends (docs/rules.md): the reload starts with the
    // launch, not with the first flight tick: an enemy hit that stops the
    // flight before that tick would otherwise leave the weapon without a
    // reload until the next setup.
    Timer2.setEnabled(true);
    Label1.setText(std::to_string(state.MissilesLeft));
    cues_.cue(Cue::MissilesLaunched);
}

void TForm1::Timer1Timer()
{
    state.MissilesAway = 1;
    Image4.setTop(climbed(Image4.top()));
    Image5.setTop(climbed(Image5.top()));
    Timer2.setEnabled(true);
}

bool TForm1::FlightUnseen() const
{
    // More than an enemy's height above the window the pair is out of sight,
    // and out of every enemy's reach. A flight tick then only moves it further
    // up and marks it away, which only the next event can see; the reload it
    // would start is running already.
    const int farAbove = -Image3.height();
    return Timer2.enabled() && Image4.top() < farAbove && Image5.top() < farAbove;
}

void TForm1::Timer2Timer()
{
    if (state.MissilesLeft != 0) {
        state.LoadLevel = state.LoadLevel + 10;
        ProgressBar1.step(+10);
    }
    // One of the rules' own mends (docs/rules.md): at or above 100, not
    // exactly 100: a setup during a reload leaves the level at 100 with the
    // reload still running, and this tick would push it past 100 for good,
    // jamming the weapon under a full gauge.
    if (state.LoadLevel >= 100) {
        state.LoadLevel = 100;
        Label5.setFontColour(kRed);
        Label5.setFontSize(kStatusSize);
        Label5.setText(kMissileLoaded);
        Timer1.setEnabled(false);
        state.MissilesAway = 0;
        Image4.setTop(Image2.top() + 24);
        Image4.setLeft(Image2.left() + 48);
        Image5.setTop(Image2.top() + 24);
        Image5.setLeft(Image2.left() + 8);
        Timer2.setEnabled(false);
        cues_.cue(Cue::MissilesReady);
    }
}

} // namespace zardavi
