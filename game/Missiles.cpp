// The missile pair: launch (key f), flight (Timer1) and reload (Timer2).
#include "game/Messages.h"
#include "game/Unit1.h"

#include <string>

namespace zardavi {

void TForm1::Launch()
{
    if (state.LoadLevel != 100) {
        Label2.setFontColour(kRed);
        Label2.setText(kMissileFault);
        return;
    }
    ProgressBar1.step(-100);
    state.LoadLevel = 0;
    state.MissilesLeft = state.MissilesLeft - 1;
    Label5.setText("");
    Label2.setText("");
    Timer1.setEnabled(true);
    // The reload starts with the launch, not with the first flight tick: an
    // enemy hit that stops the flight before that tick would otherwise leave
    // the weapon without a reload until the next setup.
    Timer2.setEnabled(true);
    Label1.setText(std::to_string(state.MissilesLeft));
}

void TForm1::Timer1Timer()
{
    state.MissilesAway = 1;
    Image4.setTop(Image4.top() - 2);
    Image5.setTop(Image5.top() - 2);
    Timer2.setEnabled(true);
}

void TForm1::Timer2Timer()
{
    if (state.MissilesLeft != 0) {
        state.LoadLevel = state.LoadLevel + 10;
        ProgressBar1.step(+10);
    }
    // At or above 100, not exactly 100: a setup during a reload leaves the
    // level at 100 with the reload still running, and this tick would push it
    // past 100 for good, jamming the weapon under a full gauge.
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
    }
}

} // namespace zardavi
