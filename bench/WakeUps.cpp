// zardavi-bench-wakeups: how often the timers wake the program, counted on
// the replay bed (virtual time, so the figures are exact and the same on any
// machine), with the unseen flight ticks held back and, for comparison, with
// every tick waking it. Prints "scenario held_back every_tick" in wake-ups
// per second.
#include "tests/bed/ReplayBed.h"

#include <cstdio>
#include <functional>

namespace {

using zardavi::ReplayBed;

struct Scenario {
    const char* name;
    // Brings the game to where the measure starts.
    std::function<void(ReplayBed&)> prepare;
    int seconds;
};

// Takes the plane well away from the enemy's column, so the pair misses it.
void launchAside(ReplayBed& bed)
{
    bed.advance(1000);
    const bool enemyLeft = bed.game().Image3.left() < 480;
    for (int k = 0; k < 80; ++k)
        bed.type(enemyLeft ? U'd' : U'a');
    bed.type(U'f');
}

double wakeUpsPerSecond(const Scenario& scenario, bool holdBack)
{
    ReplayBed bed(12345);
    if (!holdBack)
        bed.game().Timer1.setHeldBackWhile(nullptr);
    scenario.prepare(bed);
    const long before = bed.wakeUps();
    bed.advance(scenario.seconds * 1000);
    return double(bed.wakeUps() - before) / scenario.seconds;
}

} // namespace

int main()
{
    const Scenario scenarios[] = {
        {"enemy_alone", [](ReplayBed& bed) { bed.advance(1000); }, 10},
        {"launch_and_reload", launchAside, 11},
        {"after_tenth_launch",
         [](ReplayBed& bed) {
             bed.game().state.MissilesLeft = 1;
             launchAside(bed);
             bed.advance(11'000);
         },
         10},
        // p in the middle of a reload: nothing is due until it is pressed again.
        {"paused_mid_reload",
         [](ReplayBed& bed) {
             launchAside(bed);
             bed.advance(2000);
             bed.pressKey("p");
         },
         60},
        {"game_over_last_pair_flying",
         [](ReplayBed& bed) {
             bed.game().state.MissilesLeft = 1;
             launchAside(bed);
             bed.game().Timer3.setEnabled(false);
             bed.advance(11'000);
         },
         60},
    };
    for (const Scenario& s : scenarios)
        std::printf("%s %.1f %.1f\n", s.name, wakeUpsPerSecond(s, true), wakeUpsPerSecond(s, false));
    return 0;
}
