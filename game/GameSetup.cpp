// The setup run on every activation of the game window: at the first showing
// and on every return from the information window.
#include "game/Messages.h"
#include "game/Sprites.h"
#include "game/Unit1.h"

#include <string>

namespace zardavi {

void TForm1::FormActivate()
{
    GameSetup();
}

void TForm1::GameSetup()
{
    random.restartFromCounter();
    ProgressBar1.step(+100);

    Image3.setTop(-72);
    Image3.setLeft(random.random(900) + 72);

    Image11.setTop(Image3.top());
    Image11.setLeft(Image3.left());
    Image12.setTop(Image3.top());
    Image12.setLeft(Image3.left());

    state.MissilesAway = 0;
    state.LoadLevel = 100;

    shell_.resizeGameWindow(1024, 768);

    state.MissilesLeft = 10;
    Label1.setText("10");

    // One of the rules' own mends (docs/rules.md): Label4 is reset with its
    // counter, like Label1 and Label7; otherwise it would show the old hit
    // count over a fresh game until the next hit.
    state.Hits = 0;
    Label4.setText("0");

    Label5.setFontColour(kRed);
    Label5.setFontSize(kStatusSize);
    Label5.setText(kMissileLoaded);

    state.EnemyBlastFrame = 0;
    for (Picture* frame : {&Image6, &Image7, &Image8, &Image9, &Image10})
        parkFrame(*frame);

    state.EnemyFiring = 0;
    state.FireTicks = 0;
    state.PlayerHit = 0;

    for (Picture* frame : {&Image13, &Image14, &Image15, &Image16, &Image17})
        parkFrame(*frame);

    state.PlayerBlastFrame = 0;

    state.Lives = 3;
    Label7.setText("3");

    state.Rammed = 0;
}

} // namespace zardavi
