// The timer service's restart-on-change rules, floor, ordering and coalescing,
// and the holding back of unseen ticks, run on the virtual clock.
#include "time/TimerService.h"
#include "session/WakeUps.h"
#include "tests/bed/FixedCounter.h"
#include "tests/bed/VirtualClock.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zardavi {
namespace {

struct Tick {
    int timer;
    Micros ms;
    bool operator==(const Tick&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tick& t) { return out << "Timer" << t.timer << "@" << t.ms; }

// A clock a test sets by hand, as a busy or late driver would see it.
struct SettableClock : Clock {
    Micros value = 0;
    Micros now() const override { return value; }
};

class RecordingSink : public FailureSink {
public:
    void report(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Five timers whose handlers record their ticks (at the moment each counts
// as) and then run whatever the case asks of them. A timer's ticks may be held
// back while the case says they are unseen.
struct Bench {
    VirtualClock clock;
    FixedCounter counter;
    // Never paused: the game's time is the clock's.
    PausableTime time{clock, counter};
    RecordingSink failures;
    TimerService timers{time.clock(), failures};
    WakeUps wakeUps{timers, time};
    std::vector<Tick> ticks;
    // When each tick was really delivered.
    std::vector<Tick> delivered;
    std::array<bool, TimerService::kCount + 1> unseen{};
    std::function<void(Bench&, int timer)> onTick = [](Bench&, int) {};

    Bench()
    {
        for (int n = 1; n <= TimerService::kCount; ++n) {
            timers.timer(n).setHandler([this, n] {
                ticks.push_back({n, *timers.tickBeingHandled() / 1000});
                delivered.push_back({n, clock.now() / 1000});
                onTick(*this, n);
            });
            timers.timer(n).setHeldBackWhile([this, n] { return unseen[static_cast<std::size_t>(n)]; });
        }
    }
    Timer& t(int n) { return timers.timer(n); }
    void advance(Micros ms) { clock.advance(wakeUps, ms); }
};

struct TimerCase {
    const char* name;
    std::function<void(Bench&)> play;
    std::vector<Tick> expected;
};

const TimerCase kTimerCases[] = {
    {"FirstTickComesOneIntervalAfterEnabling",
     [](Bench& b) {
         b.t(2).setInterval(100);
         b.advance(30);
         b.t(2).setEnabled(true);
         b.advance(250);
     },
     {{2, 130}, {2, 230}}},
    {"IntervalsBelowTheFloorRunAtTenMilliseconds",
     [](Bench& b) {
         b.t(1).setInterval(1);
         b.t(1).setEnabled(true);
         b.advance(35);
     },
     {{1, 10}, {1, 20}, {1, 30}}},
    {"SettingTheSameIntervalKeepsTheRunningPeriod",
     [](Bench& b) {
         b.t(3).setInterval(100);
         b.t(3).setEnabled(true);
         b.advance(60);
         b.t(3).setInterval(100);
         b.advance(60);
     },
     {{3, 100}}},
    {"ChangingTheIntervalRestartsThePeriodFromThatMoment",
     [](Bench& b) {
         b.t(3).setInterval(100);
         b.t(3).setEnabled(true);
         b.advance(60);
         b.t(3).setInterval(30);
         b.advance(70);
     },
     {{3, 90}, {3, 120}}},
    {"ChangingTheIntervalOfAStoppedTimerStartsNothing",
     [](Bench& b) {
         b.t(4).setInterval(100);
         b.t(4).setInterval(20);
         b.advance(100);
     },
     {}},
    {"EnablingAnEnabledTimerKeepsThePeriod",
     [](Bench& b) {
         b.t(4).setInterval(100);
         b.t(4).setEnabled(true);
         b.advance(70);
         b.t(4).setEnabled(true);
         b.advance(40);
     },
     {{4, 100}}},
    {"DisablingAndEnablingAgainRestartsThePeriod",
     [](Bench& b) {
         b.t(4).setInterval(100);
         b.t(4).setEnabled(true);
         b.advance(70);
         b.t(4).setEnabled(false);
         b.t(4).setEnabled(true);
         b.advance(110);
     },
     {{4, 170}}},
    {"EnablingAndDisablingInsideOneHandlerDeliversNoTick",
     [](Bench& b) {
         b.t(2).setInterval(10);
         b.t(3).setInterval(50);
         b.t(3).setEnabled(true);
         b.onTick = [](Bench& b, int n) {
             if (n == 3) {
                 b.t(2).setEnabled(true);
                 b.t(2).setEnabled(false);
             }
         };
         b.advance(200);
     },
     {{3, 50}, {3, 100}, {3, 150}, {3, 200}}},
    {"TicksDueTogetherComeInTimerNumberOrder",
     [](Bench& b) {
         for (int n : {5, 2, 4}) {
             b.t(n).setInterval(100);
             b.t(n).setEnabled(true);
         }
         b.advance(100);
     },
     {{2, 100}, {4, 100}, {5, 100}}},
    {"TicksComeInOrderOfDueTimeAcrossTimers",
     [](Bench& b) {
         b.t(5).setInterval(20);
         b.t(1).setInterval(30);
         b.t(5).setEnabled(true);
         b.t(1).setEnabled(true);
         b.advance(60);
     },
     {{5, 20}, {1, 30}, {5, 40}, {1, 60}, {5, 60}}},
    {"AHandlerDisablingATimerDueAtTheSameMomentCancelsItsTick",
     [](Bench& b) {
         b.t(1).setInterval(100);
         b.t(2).setInterval(100);
         b.t(1).setEnabled(true);
         b.t(2).setEnabled(true);
         b.onTick = [](Bench& b, int n) {
             if (n == 1)
                 b.t(2).setEnabled(false);
         };
         b.advance(100);
     },
     {{1, 100}}},
    {"AHandlerReTimingItsOwnTimerSetsTheNextTick",
     [](Bench& b) {
         b.t(3).setInterval(100);
         b.t(3).setEnabled(true);
         b.onTick = [](Bench& b, int n) {
             if (n == 3)
                 b.t(3).setInterval(b.t(3).interval() == 25 ? 40 : 25);
         };
         b.advance(200);
     },
     {{3, 100}, {3, 125}, {3, 165}, {3, 190}}},
    {"AHandlerStoppingItsOwnTimerEndsItsTicks",
     [](Bench& b) {
         b.t(5).setInterval(100);
         b.t(5).setEnabled(true);
         b.onTick = [](Bench& b, int n) { b.t(n).setEnabled(false); };
         b.advance(500);
     },
     {{5, 100}}},
    {"NoTickAfterShutDown",
     [](Bench& b) {
         b.t(1).setInterval(10);
         b.t(1).setEnabled(true);
         b.onTick = [](Bench& b, int) { b.timers.shutDown(); };
         b.advance(100);
         b.t(2).setInterval(10);
         b.t(2).setEnabled(true);
         b.advance(100);
     },
     {{1, 10}}},
};

class TimerServiceRules : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerServiceRules, DeliversTheExpectedTicks)
{
    Bench bench;
    GetParam().play(bench);
    EXPECT_EQ(bench.ticks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerServiceRules, testing::ValuesIn(kTimerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Held back or not, a timer's ticks count as the same moments, in the same
// order among the other timers' ticks: every rule above holds when any one
// timer's ticks are unseen.
TEST_P(TimerServiceRules, DeliversTheSameTicksWhenOneTimerIsUnseen)
{
    for (int unseen = 1; unseen <= TimerService::kCount; ++unseen) {
        Bench bench;
        bench.unseen[static_cast<std::size_t>(unseen)] = true;
        GetParam().play(bench);
        EXPECT_EQ(bench.ticks, GetParam().expected) << "Timer" << unseen << " unseen";
    }
}

// Unseen ticks wake nobody: they come, in their place, with the next tick that
// does, or at the end of the wait the service allows.
TEST(TimerServiceHoldBack, UnseenTicksComeInOrderWithTheNextWakeUp)
{
    struct Row {
        const char* name;
        std::function<void(Bench&)> play;
        std::vector<Tick> delivered;
        long wakeUps;
    };
    const Row rows[] = {
        {"before another timer's tick, ties by timer number",
         [](Bench& b) {
             b.unseen[1] = true;
             b.t(1).setInterval(10);
             b.t(3).setInterval(25);
             b.t(1).setEnabled(true);
             b.t(3).setEnabled(true);
             b.advance(55);
         },
         {{1, 25}, {1, 25}, {3, 25}, {1, 50}, {1, 50}, {1, 50}, {3, 50}},
         2},
        {"at most two seconds late when nothing else wakes",
         [](Bench& b) {
             b.unseen[2] = true;
             b.t(2).setInterval(400);
             b.t(2).setEnabled(true);
             b.advance(2500);
         },
         {{2, 2400}, {2, 2400}, {2, 2400}, {2, 2400}, {2, 2400}, {2, 2400}},
         1},
        {"on time again once they are seen",
         [](Bench& b) {
             b.unseen[1] = true;
             b.t(1).setInterval(10);
             b.t(3).setInterval(25);
             b.t(1).setEnabled(true);
             b.t(3).setEnabled(true);
             b.onTick = [](Bench& b, int n) {
                 if (n == 3)
                     b.unseen[1] = false;
             };
             b.advance(45);
         },
         {{1, 25}, {1, 25}, {3, 25}, {1, 30}, {1, 40}},
         3},
    };
    for (const Row& row : rows) {
        Bench bench;
        row.play(bench);
        EXPECT_EQ(bench.delivered, row.delivered) << row.name;
        EXPECT_EQ(bench.clock.wakeUps(), row.wakeUps) << row.name;
    }
}

// What an event outside the timers does to ticks still held back, on a clock
// the test sets: the shell delivers them first, exactly as if each had come
// on time; a change made without that drops them; a shut-down service
// delivers none.
TEST(TimerServiceHoldBack, AnEventFindsTheHeldBackTicksDelivered)
{
    struct Row {
        const char* name;
        bool deliverFirst;
        std::function<void(TimerService&)> event;
        std::vector<Micros> ticks;
        std::optional<Micros> nextDue;
    };
    const Row rows[] = {
        {"a key that changes nothing", true, [](TimerService&) {}, {10, 20, 30}, 40'000},
        {"a key that disables the timer", true, [](TimerService& s) { s.timer(1).setEnabled(false); }, {10, 20, 30},
         std::nullopt},
        {"a key that re-times the timer", true, [](TimerService& s) { s.timer(1).setInterval(25); }, {10, 20, 30},
         60'000},
        {"a reset made without delivering first", false,
         [](TimerService& s) {
             s.timer(1).setEnabled(false);
             s.timer(1).setEnabled(true);
         },
         {}, 45'000},
        {"the game window closed", true, [](TimerService& s) { s.shutDown(); }, {10, 20, 30}, std::nullopt},
        {"a shut-down service", false, [](TimerService& s) { s.shutDown(); }, {}, std::nullopt},
    };
    for (const Row& row : rows) {
        SettableClock clock;
        RecordingSink failures;
        TimerService timers(clock, failures);
        std::vector<Micros> ticks;
        timers.timer(1).setHandler([&] { ticks.push_back(*timers.tickBeingHandled() / 1000); });
        timers.timer(1).setHeldBackWhile([] { return true; });
        timers.timer(1).setInterval(1);
        timers.timer(1).setEnabled(true);

        clock.value = 35'000;
        if (row.deliverFirst)
            timers.deliverHeldBack();
        row.event(timers);
        EXPECT_EQ(timers.deliverHeldBack(), 0) << row.name;
        clock.value = 2'000'000;
        if (timers.isShutDown()) {
            EXPECT_EQ(timers.deliverHeldBack(), 0) << row.name;
        }
        EXPECT_EQ(ticks, row.ticks) << row.name;
        clock.value = 35'000;
        EXPECT_EQ(timers.nextDue(), row.nextDue) << row.name;
    }
}

// A handler's changes count from its tick's moment however late a held-back
// tick is delivered, and no held-back tick is delivered inside a handler.
TEST(TimerServiceHoldBack, AHeldBackTickCountsAsOnTime)
{
    SettableClock clock;
    RecordingSink failures;
    TimerService timers(clock, failures);
    int nested = -1;
    timers.timer(1).setHeldBackWhile([] { return true; });
    timers.timer(1).setHandler([&] {
        timers.timer(4).setInterval(100);
        timers.timer(4).setEnabled(true);
        nested = timers.deliverHeldBack();
    });
    timers.timer(1).setInterval(10);
    timers.timer(1).setEnabled(true);

    clock.value = 17'000;
    EXPECT_TRUE(timers.deliverNext());
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(timers.nextDue(), 20'000);
    timers.timer(1).setEnabled(false);
    EXPECT_EQ(timers.nextDue(), 110'000);
    EXPECT_EQ(timers.nextWake(), 110'000);
}

// A real driver wakes a little late. A tick delivered within a millisecond of
// its time counts as on time, so the timer keeps its phase; a later tick, or
// one that fell due several times while the driver was busy, is delivered once
// and the next comes a full interval after it.
TEST(TimerServiceDriver, LateDeliveriesKeepThePhaseOrStartAfresh)
{
    struct Row {
        Micros deliveredAt;
        Micros nextDue;
    };
    const Row rows[] = {
        {10'000, 20'000}, // on time
        {10'300, 20'000}, // woken a little late: same phase
        {11'000, 20'000}, // at the tolerance
        {12'000, 22'000}, // later: afresh from the delivery
        {55'300, 65'300}, // five periods late: one tick, then afresh
    };
    for (const Row& row : rows) {
        SettableClock clock;
        RecordingSink failures;
        TimerService timers(clock, failures);
        int ticks = 0;
        timers.timer(1).setHandler([&] { ++ticks; });
        timers.timer(1).setInterval(10);
        timers.timer(1).setEnabled(true);

        clock.value = row.deliveredAt;
        EXPECT_TRUE(timers.deliverNext());
        EXPECT_FALSE(timers.deliverNext());
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(timers.nextDue(), row.nextDue) << row.deliveredAt;
    }
}

// What a handler does counts from the moment of its tick, even when the tick
// is delivered a little late; outside a handler it counts from now.
TEST(TimerServiceDriver, ChangesInAHandlerCountFromItsTick)
{
    SettableClock clock;
    RecordingSink failures;
    TimerService timers(clock, failures);
    timers.timer(3).setInterval(100);
    timers.timer(3).setEnabled(true);
    timers.timer(3).setHandler([&] {
        timers.timer(3).setInterval(25);
        timers.timer(4).setInterval(40);
        timers.timer(4).setEnabled(true);
    });

    clock.value = 100'400;
    timers.deliverNext();
    EXPECT_EQ(timers.nextDue(), 125'000);
    clock.value = 110'000;
    timers.timer(5).setInterval(50);
    timers.timer(5).setEnabled(true);
    timers.timer(3).setEnabled(false);
    timers.timer(4).setEnabled(false);
    EXPECT_EQ(timers.nextDue(), 160'000);
}

TEST(TimerServiceDriver, NothingIsDeliveredBeforeItsTime)
{
    Bench bench;
    bench.t(2).setInterval(1100);
    bench.t(2).setEnabled(true);
    EXPECT_EQ(bench.timers.nextDue(), 1'100'000);
    EXPECT_FALSE(bench.timers.deliverNext());
    bench.advance(1099);
    EXPECT_TRUE(bench.ticks.empty());
}

TEST(TimerServiceFailures, AFailingHandlerIsReportedAndItsTimerTicksOn)
{
    Bench bench;
    bench.onTick = [](Bench&, int) { throw std::runtime_error("elromlott"); };
    bench.t(4).setInterval(100);
    bench.t(4).setEnabled(true);
    bench.advance(300);
    EXPECT_EQ(bench.ticks.size(), 3u);
    EXPECT_EQ(bench.failures.texts, (std::vector<std::string>{"elromlott", "elromlott", "elromlott"}));
}

} // namespace
} // namespace zardavi
