// The game's generator: the step, the scaling to 0..n-1, and the restart from
// the counter's low 32 bits.
#include "game/Random.h"
#include "tests/bed/FixedCounter.h"

#include <gtest/gtest.h>

namespace zardavi {
namespace {

TEST(Random, StepsTheStateBeforeScalingIt)
{
    FixedCounter counter;
    Random random(counter);
    // The rows tell stepping first from scaling first: 0xFFFFFFFF with n = 900 steps to 0xF7F77BFC
    // and gives 871, where scaling the old state would give 899.
    struct Row {
        std::uint32_t before;
        int n;
        std::uint32_t after;
        int value;
    };
    // after = before * 134775813 + 1 (mod 2^32); value = after * n >> 32
    const Row rows[] = {
        {0u, 100, 1u, 0},
        {0xFFFFFFFFu, 900, 0xF7F77BFCu, 871},
        {0x12345678u, 50, 0xCB5B9059u, 39},
        {0x80000000u, 2, 0x80000001u, 1},
    };
    for (const Row& row : rows) {
        random.RandSeed = row.before;
        EXPECT_EQ(random.random(row.n), row.value) << row.before;
        // The stepped state is kept whole and unscaled, because the next draw starts from it.
        EXPECT_EQ(random.RandSeed, row.after) << row.before;
    }
}

TEST(Random, RestartsFromTheLow32BitsOfTheCounter)
{
    FixedCounter counter;
    Random random(counter);
    // The high word is 7 so that a seed taken from anything but the low half shows up.
    counter.value = 0x0000'0007'89AB'CDEFull;
    random.restartFromCounter();
    EXPECT_EQ(random.RandSeed, 0x89AB'CDEFu);
}

TEST(Random, StaysWithinZeroToNMinusOne)
{
    FixedCounter counter;
    Random random(counter);
    for (int n : {1, 2, 50, 100, 900}) {
        // Both start outside 0..n-1, so the first draw replaces them. The exact comparisons below
        // then prove that each end is reached as well as never passed; for n = 1 both ends are 0.
        int lowest = n, highest = -1;
        for (int i = 0; i < 20000; ++i) {
            const int v = random.random(n);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        EXPECT_EQ(lowest, 0) << n;
        EXPECT_EQ(highest, n - 1) << n;
    }
}

} // namespace
} // namespace zardavi
