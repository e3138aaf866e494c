// The five-frame explosions: one frame per tick, each moved onto the place of
// the one before, which is parked off stage.
#include "game/Sprites.h"
#include "game/Unit1.h"

#include <array>

namespace zardavi {

namespace {

void advanceExplosion(int& frameCounter, const std::array<Picture*, 5>& frames, Timer& timer)
{
    frameCounter += 1;
    const int counter = frameCounter;
    if (counter >= 2 && counter <= 5) {
        Picture& shown = *frames[static_cast<std::size_t>(counter - 1)];
        Picture& previous = *frames[static_cast<std::size_t>(counter - 2)];
        place(shown, previous);
        parkFrame(previous);
    } else if (counter == 6) {
        parkFrame(*frames[4]);
        timer.setEnabled(false);
        frameCounter = 0;
    }
    // 1: the first frame stays for a second period; anything else: nothing.
}

} // namespace

void TForm1::Timer4Timer()
{
    advanceExplosion(state.EnemyBlastFrame, {&Image10, &Image9, &Image8, &Image7, &Image6}, Timer4);
}

void TForm1::Timer5Timer()
{
    advanceExplosion(state.PlayerBlastFrame, {&Image17, &Image16, &Image15, &Image14, &Image13}, Timer5);
}

} // namespace zardavi
