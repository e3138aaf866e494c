// The one collision test of the game at the edges of the 72-pixel square: the
// other sprite's top-left corner, inclusive at both ends, on every side.
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace zardavi::rules {
namespace {

// The first sprite's corner is tested against the second one's square. In Ram the corner is the
// plane's and the square the enemy's.
enum class Pair { RightBulletOnPlayer, LeftBulletOnPlayer, Ram, RightMissileOnEnemy, LeftMissileOnEnemy };

struct Edge {
    const char* name;
    int dx; // the corner's offset from the square's top-left
    int dy;
    bool inside;
};

// Every miss is one pixel out on one axis only, with the other axis on a limit that still counts.
// A wrong bound on any side therefore fails a case of its own.
const Edge kEdges[] = {
    {"TopLeft", 0, 0, true},          {"TopRight", 72, 0, true},    {"BottomLeft", 0, 72, true},
    {"BottomRight", 72, 72, true},    {"LeftOfIt", -1, 0, false},   {"RightOfIt", 73, 0, false},
    {"AboveIt", 0, -1, false},        {"BelowIt", 72, 73, false},   {"LeftOfBottom", -1, 72, false},
    {"AboveRight", 72, -1, false},
};

class HitSquare : public testing::TestWithParam<std::tuple<Pair, Edge>> {};

// Each case sets up one enemy tick on which only the pair under test can meet;
// the enemy descends 1 and bullets of a volley fall 5 before the test.
TEST_P(HitSquare, HoldsTheCornerOnlyWithinZeroToSeventyTwo)
{
    const auto [pair, edge] = GetParam();
    RulesBed f;
    TForm1& g = f.g;
    // A volley draw of 0 would start a volley on this tick and bring bullets into a case that is
    // not about them.
    ASSERT_NE(f.nextDraws().volley, 0);
    // Both missiles are parked far to the left, so only a missile case, which moves one of them
    // back, can hit the enemy.
    RulesBed::put(g.Image4, -400, 0);
    RulesBed::put(g.Image5, -400, 0);

    switch (pair) {
    case Pair::RightBulletOnPlayer:
    case Pair::LeftBulletOnPlayer: {
        RulesBed::put(g.Image2, 400, 600);
        RulesBed::put(g.Image3, 900, 99);
        Picture& bullet = pair == Pair::RightBulletOnPlayer ? g.Image11 : g.Image12;
        Picture& other = pair == Pair::RightBulletOnPlayer ? g.Image12 : g.Image11;
        // Placed 5 higher to allow for the fall. For BottomRight the bullet starts at (472, 667)
        // and is tested at (472, 672), exactly 72 from the plane's corner both ways.
        RulesBed::put(bullet, 400 + edge.dx, 600 + edge.dy - 5);
        RulesBed::put(other, -400, 0);
        // Marks a volley as in flight, so that the tick moves the bullets and tests them.
        f.s.EnemyFiring = 1;
        f.tickEnemy();
        EXPECT_EQ(f.s.Lives, edge.inside ? 2 : 3);
        EXPECT_EQ(bullet.left(), edge.inside ? -400 : 400 + edge.dx);
        EXPECT_EQ(f.s.Hits, 0);
        break;
    }
    case Pair::Ram:
        RulesBed::put(g.Image2, 400, 600);
        // The offsets are subtracted because it is the enemy that is placed around the plane. For
        // RightOfIt it stands at (327, 599) and descends to 600, which leaves the plane's corner
        // 73 to its right: a miss.
        RulesBed::put(g.Image3, 400 - edge.dx, 600 - edge.dy - 1);
        f.tickEnemy();
        EXPECT_EQ(f.s.Hits, edge.inside ? 1 : 0);
        EXPECT_EQ(f.s.PlayerHit, edge.inside ? 1 : 0);
        EXPECT_EQ(g.Image3.top(), edge.inside ? -72 : 600 - edge.dy);
        EXPECT_EQ(f.s.Lives, 3) << "a ram's life goes on a later volley tick";
        break;
    case Pair::RightMissileOnEnemy:
    case Pair::LeftMissileOnEnemy: {
        RulesBed::put(g.Image3, 300, 199);
        Picture& missile = pair == Pair::RightMissileOnEnemy ? g.Image4 : g.Image5;
        // No allowance for movement here: the enemy's tick doesn't move a missile, only the enemy,
        // from 199 to 200. A hit parks the missile by its Left alone and keeps its Top.
        RulesBed::put(missile, 300 + edge.dx, 200 + edge.dy);
        f.tickEnemy();
        EXPECT_EQ(f.s.Hits, edge.inside ? 1 : 0);
        EXPECT_EQ(at(missile), edge.inside ? at(-400, 200 + edge.dy) : at(300 + edge.dx, 200 + edge.dy));
        break;
    }
    }
}

// Part of the generated test names, where GoogleTest accepts only letters, digits and underscores,
// so a new pair needs its own case here.
std::string pairName(Pair p)
{
    switch (p) {
    case Pair::RightBulletOnPlayer: return "RightBulletOnPlayer";
    case Pair::LeftBulletOnPlayer: return "LeftBulletOnPlayer";
    case Pair::Ram: return "Ram";
    case Pair::RightMissileOnEnemy: return "RightMissileOnEnemy";
    case Pair::LeftMissileOnEnemy: return "LeftMissileOnEnemy";
    }
    return "?";
}

// Five pairs with ten edges give 50 tests, named like Ram_TopLeft.
INSTANTIATE_TEST_SUITE_P(Edges, HitSquare,
                         testing::Combine(testing::Values(Pair::RightBulletOnPlayer, Pair::LeftBulletOnPlayer,
                                                          Pair::Ram, Pair::RightMissileOnEnemy,
                                                          Pair::LeftMissileOnEnemy),
                                          testing::ValuesIn(kEdges)),
                         [](const auto& info) {
                             return pairName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace zardavi::rules
