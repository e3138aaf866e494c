// Scripted pilots for whole games on the replay bed. A pilot looks at the
// scene the way a player would (where the enemy is, whether the gauge is
// full) and answers with the characters to type at that moment.
#pragma once

#include "game/Unit1.h"
#include "tests/bed/ReplayBed.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace zardavi::rules {

using Pilot = std::function<std::string(const TForm1&)>;

// At most `maxSteps` key presses that bring the plane towards (left, top),
// on the grid of 5 the design position lies on.
inline std::string steerTowards(const TForm1& g, int left, int top, int maxSteps = 4)
{
    std::string keys;
    int x = g.Image2.left(), y = g.Image2.top();
    left = std::clamp(left, 10, 930);
    top = std::clamp(top, 397, 652);
    while (static_cast<int>(keys.size()) < maxSteps) {
        if (x - left >= 5) {
            keys += 'a';
            x -= 5;
        } else if (left - x >= 5) {
            keys += 'd';
            x += 5;
        } else if (y - top >= 5) {
            keys += 'w';
            y -= 5;
        } else if (top - y >= 5) {
            keys += 's';
            y += 5;
        } else {
            break;
        }
    }
    return keys;
}

// Lines up just right of the enemy's bullets, where its left missile still
// flies into the enemy's square, and fires whenever the gauge is full. An
// enemy too far right for that is met from the window's right edge.
inline std::string marksman(const TForm1& g)
{
    const int enemy = g.Image3.left();
    const int firing = enemy <= 874 ? enemy + 56 : 930;
    const int waiting = enemy <= 874 ? firing : enemy - 70;
    const bool loaded = g.state.LoadLevel == 100;
    const int target = loaded ? firing : waiting;
    std::string keys = steerTowards(g, target, 652);
    if (keys.empty() && loaded && std::abs(g.Image2.left() - firing) < 5)
        keys += 'f';
    return keys;
}

// Sits under the enemy, where its right bullet and its body strike.
inline std::string sittingDuck(const TForm1& g)
{
    return steerTowards(g, g.Image3.left() + 20, 397);
}

// Keeps to the side of the window away from the enemy and never fires.
inline std::string bystander(const TForm1& g)
{
    return steerTowards(g, g.Image3.left() < 470 ? 930 : 10, 652);
}

// Longer than any game a pilot plays to its end.
inline constexpr int kTenMinutes = 600'000;

// Plays until the enemy timer stops or `limitMs` have passed, letting the
// pilot act every `stepMs`. Returns the inputs as a zardavi-replay script.
inline std::string flyGame(ReplayBed& bed, const Pilot& pilot, int limitMs, int stepMs = 10)
{
    std::string script;
    int idle = 0;
    for (int t = 0; t < limitMs && bed.game().Timer3.enabled(); t += stepMs) {
        const std::string keys = pilot(bed.game());
        if (!keys.empty()) {
            if (idle > 0)
                script += "advance " + std::to_string(idle) + "\n";
            script += "type " + keys + "\n";
            idle = 0;
            bed.type(keys);
        }
        bed.advance(stepMs);
        idle += stepMs;
    }
    script += "advance " + std::to_string(idle) + "\n";
    return script;
}

} // namespace zardavi::rules
