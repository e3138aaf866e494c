// TForm1, the game window: its scene, its five timers, the game state and the
// event handlers that make up the game's rules. Plain C++: the window system
// only reflects the scene and feeds in activation, characters and time.
#pragma once

#include "time/TimerService.h"
#include "game/Cue.h"
#include "game/GameState.h"
#include "game/NoCues.h"
#include "game/Random.h"
#include "game/Shell.h"
#include "scene/Scene.h"

namespace zardavi {

class TForm1 : public Scene {
public:
    // Creates the window's timers as designed; Timer3 runs from this moment.
    // The handlers tell `cues` what a player should hear, as they act.
    TForm1(TimerService& timers, const Counter& counter, Shell& shell, CueSink& cues = noCues());

    // Event handlers, called one at a time by the event loop.
    void FormActivate();
    void FormKeyPress(char32_t key);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    // F2: a new game at any moment, the same as the program's first showing
    // starts: the scene, the values and the timers as made, then the setup.
    void NewGame();

    GameState state;
    Random random;

    Timer& Timer1;
    Timer& Timer2;
    Timer& Timer3;
    Timer& Timer4;
    Timer& Timer5;

private:
    void startTimers();
    void GameSetup();
    void Launch();
    // Whether a flight tick now would change nothing on screen and no timer.
    bool FlightUnseen() const;

    Shell& shell_;
    CueSink& cues_;
};

} // namespace zardavi
