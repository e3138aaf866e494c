// The pilot's keys: the band the plane flies in, the pair that follows it
// while attached, and the characters that do nothing.
#include "tests/bed/rules/RulesBed.h"

#include <gtest/gtest.h>

#include <string>

namespace zardavi::rules {
namespace {

// From the design position the plane reaches its band's edges in steps of 5
// and stops there; the other coordinate never changes.
struct BandCase {
    char key;
    int presses; // how many of them move the plane
    int left;
    int top;
};

class PlaneBand : public testing::TestWithParam<BandCase> {};

TEST_P(PlaneBand, EndsAtTheEdgeReachedFromTheDesignPosition)
{
    const BandCase& c = GetParam();
    RulesBed f;
    f.stopEnemy();
    ASSERT_EQ(at(f.g.Image2), at(480, 592));

    f.bed.type(std::string(static_cast<std::size_t>(c.presses) - 1, c.key));
    const std::string beforeLast = at(f.g.Image2);
    f.bed.type(std::string(1, c.key));
    EXPECT_NE(at(f.g.Image2), beforeLast) << "the last step still moves";
    EXPECT_EQ(at(f.g.Image2), at(c.left, c.top));

    f.bed.type(std::string(20, c.key));
    EXPECT_EQ(at(f.g.Image2), at(c.left, c.top)) << "the plane stays at the edge";
}

INSTANTIATE_TEST_SUITE_P(Edges, PlaneBand,
                         testing::Values(BandCase{'a', 94, 10, 592}, BandCase{'d', 90, 930, 592},
                                         BandCase{'w', 39, 480, 397}, BandCase{'s', 12, 480, 652}),
                         [](const auto& info) { return std::string(1, info.param.key); });

// The condition is on the position before the move, so a plane off the grid
// of 5 can step past the edge value once.
struct ConditionCase {
    const char* name;
    char key;
    int start;    // the coordinate the key tests, before the move
    int expected; // the same coordinate after it
};

class MoveCondition : public testing::TestWithParam<ConditionCase> {};

TEST_P(MoveCondition, TestsThePositionBeforeTheMove)
{
    const ConditionCase& c = GetParam();
    RulesBed f;
    f.stopEnemy();
    const bool horizontal = c.key == 'a' || c.key == 'd';
    RulesBed::put(f.g.Image2, horizontal ? c.start : 480, horizontal ? 500 : c.start);
    f.missilesUnderTheWings();

    f.bed.type(std::string(1, c.key));

    EXPECT_EQ(horizontal ? f.g.Image2.left() : f.g.Image2.top(), c.expected);
    EXPECT_EQ(horizontal ? f.g.Image2.top() : f.g.Image2.left(), horizontal ? 500 : 480);
    // A refused move leaves the attached pair alone too.
    EXPECT_EQ(at(f.g.Image4), at(f.g.Image2.left() + 48, f.g.Image2.top() + 24));
    EXPECT_EQ(at(f.g.Image5), at(f.g.Image2.left() + 8, f.g.Image2.top() + 24));
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveCondition,
                         testing::Values(ConditionCase{"LeftAt11Moves", 'a', 11, 6},
                                         ConditionCase{"LeftAt10Stays", 'a', 10, 10},
                                         ConditionCase{"LeftFarOutsideStays", 'a', -300, -300},
                                         ConditionCase{"RightAt929Moves", 'd', 929, 934},
                                         ConditionCase{"RightAt930Stays", 'd', 930, 930},
                                         ConditionCase{"UpAt401Moves", 'w', 401, 396},
                                         ConditionCase{"UpAt400Stays", 'w', 400, 400},
                                         ConditionCase{"DownAt649Moves", 's', 649, 654},
                                         ConditionCase{"DownAt650Stays", 's', 650, 650},
                                         ConditionCase{"DownFromFarAboveMoves", 's', -1000, -995}),
                         [](const auto& info) { return std::string(info.param.name); });

// While MissilesAway is 0 the pair moves by the plane's step from wherever it
// is, parked or not; while it is 1 the pair stays.
struct FollowCase {
    const char* name;
    int missilesAway;
    int missileLeft; // both missiles' Left before the move; Tops are 300 and 310
    char key;
    int dx;
    int dy;
};

class MissilesOnAMove : public testing::TestWithParam<FollowCase> {};

TEST_P(MissilesOnAMove, FollowOnlyWhileAttached)
{
    const FollowCase& c = GetParam();
    RulesBed f;
    f.stopEnemy();
    RulesBed::put(f.g.Image2, 400, 500);
    RulesBed::put(f.g.Image4, c.missileLeft + 40, 300);
    RulesBed::put(f.g.Image5, c.missileLeft, 310);
    f.s.MissilesAway = c.missilesAway;

    f.bed.type(std::string(1, c.key));

    EXPECT_EQ(at(f.g.Image2), at(400 + c.dx, 500 + c.dy));
    const int follow = c.missilesAway == 0 ? 1 : 0;
    EXPECT_EQ(at(f.g.Image4), at(c.missileLeft + 40 + follow * c.dx, 300 + follow * c.dy));
    EXPECT_EQ(at(f.g.Image5), at(c.missileLeft + follow * c.dx, 310 + follow * c.dy));
}

INSTANTIATE_TEST_SUITE_P(Cases, MissilesOnAMove,
                         testing::Values(FollowCase{"AttachedLeft", 0, 200, 'a', -5, 0},
                                         FollowCase{"AttachedRight", 0, 200, 'd', 5, 0},
                                         FollowCase{"AttachedUp", 0, 200, 'w', 0, -5},
                                         FollowCase{"AttachedDown", 0, 200, 's', 0, 5},
                                         FollowCase{"ParkedButAttachedRight", 0, -400, 'd', 5, 0},
                                         FollowCase{"ParkedButAttachedUp", 0, -400, 'w', 0, -5},
                                         FollowCase{"AwayLeft", 1, 200, 'a', -5, 0},
                                         FollowCase{"AwayRight", 1, 200, 'd', 5, 0},
                                         FollowCase{"AwayUp", 1, 200, 'w', 0, -5},
                                         FollowCase{"AwayDown", 1, 200, 's', 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PilotKeys, UpperCaseAndOtherCharactersChangeNothing)
{
    RulesBed f;
    f.bed.advance(500);
    f.bed.type("f");
    f.bed.advance(50);
    const std::string before = f.bed.dump();

    f.bed.type("ADWSFIQ xyz0159 \t\r\n\x1b-+.áűÁ€");

    EXPECT_EQ(f.bed.dump(), before);
    EXPECT_FALSE(f.bed.infoShown());
    EXPECT_FALSE(f.bed.closed());
}

TEST(PilotKeys, IShowsTheInformationWindowWhileTheGameRunsOnAndQCloses)
{
    RulesBed f;
    f.bed.type("i");
    EXPECT_TRUE(f.bed.infoShown());
    const int top = f.g.Image3.top();
    f.bed.type("dq");
    EXPECT_EQ(f.g.Image2.left(), 480) << "characters go to the information window";
    EXPECT_FALSE(f.bed.closed());
    f.bed.advance(1000);
    EXPECT_GT(f.g.Image3.top(), top) << "the enemy goes on";
    f.bed.closeInfo();
    f.bed.type("q");
    EXPECT_TRUE(f.bed.closed());
}

} // namespace
} // namespace zardavi::rules
