// The game's global values; all zero when the program starts.
#pragma once

namespace zardavi {

struct GameState {
    int MissilesLeft = 0;     // launches left, shown in Label1
    int Hits = 0;             // enemies destroyed, shown in Label4; 10 wins
    int Lives = 0;            // shown in Label7; 0 loses
    int LoadLevel = 0;        // missile load in percent; 100 means ready
    int MissilesAway = 0;     // while 0 the missile pair follows the plane
    int EnemyHit = 0;         // the enemy was struck on this enemy tick
    int PlayerHit = 0;        // the player was struck; cleared when handled
    int Rammed = 0;           // the planes touched on this enemy tick
    int EnemyFiring = 0;      // the enemy's bullets are in flight
    int FireTicks = 0;        // enemy ticks since the volley began
    int EnemyBlastFrame = 0;  // enemy explosion frame counter
    int PlayerBlastFrame = 0; // player explosion frame counter
};

} // namespace zardavi
