// F2: a new game without restarting the program. Nothing of the old game is
// left: its explosions, bullets, missiles, reload, messages and pending hits
// go with the scene and the values, and its timers stop with any tick they
// still owed. The random stream goes on; it restarts from the counter anyway.
#include "game/Unit1.h"

namespace zardavi {

void TForm1::NewGame()
{
    restoreStart();
    state = GameState{};
    startTimers();
    // The setup the first showing runs, through the same activation handler.
    FormActivate();
}

} // namespace zardavi
