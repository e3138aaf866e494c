// The replay bed as the rules tests drive it: one enemy tick at a time, with
// the random draws of the coming ticks known in advance.
#pragma once

#include "game/Messages.h"
#include "tests/bed/ReplayBed.h"
#include "tests/bed/FixedCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zardavi::rules {

// Timer3's first tick, set by the window's creation at time 0.
inline constexpr Micros kFirstEnemyTick = 100'000;

// The draws of one enemy tick whose enemy does not sink, in the order the tick
// makes them: the next interval, the volley draw, the column of a new enemy.
struct EnemyDraws {
    int interval = 0;
    int volley = 0;
    int column = 0;
};

inline EnemyDraws drawsFor(std::uint64_t counter)
{
    FixedCounter fixed;
    fixed.value = counter;
    Random r(fixed);
    r.restartFromCounter();
    EnemyDraws d;
    d.interval = r.random(50) + 1;
    d.volley = r.random(100);
    d.column = r.random(900) + 72;
    return d;
}

// The column a sunk enemy comes back at: the tick's first draw.
inline int sunkColumnFor(std::uint64_t counter)
{
    FixedCounter fixed;
    fixed.value = counter;
    Random r(fixed);
    r.restartFromCounter();
    return r.random(900) + 72;
}

// The draws of the first `n` enemy ticks of an undisturbed game started from
// `counterStart`: Timer3's pace depends on nothing but its own draws.
inline std::vector<EnemyDraws> firstEnemyTicks(std::uint64_t counterStart, int n)
{
    std::vector<EnemyDraws> ticks;
    Micros at = kFirstEnemyTick;
    for (int k = 0; k < n; ++k) {
        ticks.push_back(drawsFor(counterStart + static_cast<std::uint64_t>(at)));
        at += Micros{std::max(ticks.back().interval, TimerService::kFloorMs)} * 1000;
    }
    return ticks;
}

// The smallest counter start at or after `from` whose first `n` enemy ticks
// satisfy `wanted`.
inline std::uint64_t counterStartWhere(int n, const std::function<bool(const std::vector<EnemyDraws>&)>& wanted,
                                       std::uint64_t from = 0)
{
    for (std::uint64_t start = from;; ++start)
        if (wanted(firstEnemyTicks(start, n)))
            return start;
}

// A start whose first twenty enemy ticks start no volley, so a test decides
// alone when the enemy fires.
inline std::uint64_t quietStart()
{
    static const std::uint64_t start = counterStartWhere(20, [](const std::vector<EnemyDraws>& ticks) {
        return std::none_of(ticks.begin(), ticks.end(), [](const EnemyDraws& d) { return d.volley == 0; });
    });
    return start;
}

class RulesBed {
public:
    explicit RulesBed(std::uint64_t counterStart = quietStart())
        : bed(counterStart)
        , g(bed.game())
        , s(g.state)
        , counterStart_(counterStart)
    {
        g.Timer3.setHandler([this] {
            g.Timer3Timer();
            ++enemyTicks_;
            // A delivery starts the next period from its own time, and the
            // handler's new interval restarts it from that same time.
            enemyDue_ = bed.now() + Micros{std::max(g.Timer3.interval(), TimerService::kFloorMs)} * 1000;
        });
    }

    ReplayBed bed;
    TForm1& g;
    GameState& s;

    Micros nextEnemyTick() const { return enemyDue_; }

    // The draws the next enemy tick will make (for an enemy that does not sink).
    EnemyDraws nextDraws() const { return drawsFor(counterStart_ + static_cast<std::uint64_t>(enemyDue_)); }
    int nextSunkColumn() const { return sunkColumnFor(counterStart_ + static_cast<std::uint64_t>(enemyDue_)); }

    // Lets time run up to and including Timer3's next tick; ticks of other
    // timers due before it (or at the same moment) are delivered too, in order.
    void tickEnemy()
    {
        ASSERT_TRUE(g.Timer3.enabled()) << "no enemy tick to come";
        const int before = enemyTicks_;
        advanceTo(enemyDue_);
        ASSERT_EQ(enemyTicks_, before + 1);
    }

    void tickEnemies(int n)
    {
        for (int k = 0; k < n; ++k)
            ASSERT_NO_FATAL_FAILURE(tickEnemy());
    }

    // Lets time run to `at` (whole milliseconds of virtual time).
    void advanceTo(Micros at)
    {
        ASSERT_GE(at, bed.now());
        ASSERT_EQ((at - bed.now()) % 1000, 0);
        bed.advance(static_cast<int>((at - bed.now()) / 1000));
    }

    // Stops one millisecond short of the next enemy tick, for a test that needs
    // an event to fall between that tick and the ticks of other timers.
    void advanceToJustBeforeEnemyTick() { advanceTo(enemyDue_ - 1000); }

    // Takes the enemy out of a test about something else.
    void stopEnemy() { g.Timer3.setEnabled(false); }

    // Puts the pair back under the wings of the plane, as a completed reload does.
    void missilesUnderTheWings()
    {
        g.Image4.setLeft(g.Image2.left() + 48);
        g.Image4.setTop(g.Image2.top() + 24);
        g.Image5.setLeft(g.Image2.left() + 8);
        g.Image5.setTop(g.Image2.top() + 24);
    }

    static void put(Picture& p, int left, int top)
    {
        p.setLeft(left);
        p.setTop(top);
    }

private:
    std::uint64_t counterStart_;
    int enemyTicks_ = 0;
    Micros enemyDue_ = kFirstEnemyTick;
};

// Where a sprite is, as text, so a failed comparison shows both coordinates.
inline std::string at(const Picture& p)
{
    return "(" + std::to_string(p.left()) + ", " + std::to_string(p.top()) + ")";
}
inline std::string at(int left, int top)
{
    return "(" + std::to_string(left) + ", " + std::to_string(top) + ")";
}

} // namespace zardavi::rules
