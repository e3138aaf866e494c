/*
 * Checks the sprites pixel by pixel at both scales: size, kind of transparency, fit inside the
 * boxes that show them, and the shapes and colours that make them recognisable. The tests load
 * their pictures through the fixture, which picks the file for the scale and enlarges the layout's
 * rectangles to match. Several tests also count drawn pixels, so that a wholly clear picture
 * cannot pass them.
 */
#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kOnOffSprites[] = {"player.png", "enemy.png", "projectile.png"};
const char* const kBlasts[] = {"blast1.png", "blast2.png", "blast3.png", "blast4.png", "blast5.png"};

bool isRed(QRgb c)
{
    return qAlpha(c) == 255 && qRed(c) >= 150 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Counts pixels whose alpha is at least minAlpha: 255 takes the solid ones only, 128 also those at
// least half covered. A null image has no rows and gives 0.
int countDrawn(const QImage& image, int minAlpha)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) >= minAlpha ? 1 : 0;
    return n;
}

// Every sprite is checked as painted for ordinary screens and as painted at
// twice the density; positions and sizes are given at the first and grow
// with the scale.
class Sprites : public ::testing::TestWithParam<int> {
protected:
    int scale() const { return GetParam(); }
    QImage load(const std::string& name) const { return pictures::loadPng(pictures::atScale(name, scale())); }
    // Scales the size, not the bottom-right corner, since a QRect's right() is left + width - 1.
    // At scale 2, (17, 29) with size 3 by 4 becomes (34, 58) with size 6 by 8.
    QRect scaled(const QRect& r) const { return {r.topLeft() * scale(), r.size() * scale()}; }
};

INSTANTIATE_TEST_SUITE_P(Scales, Sprites, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

TEST_P(Sprites, EachHasItsSize)
{
    const struct {
        const char* file;
        int width, height;
    } cases[] = {
        {"player.png", 72, 72}, {"enemy.png", 72, 72}, {"projectile.png", 16, 16},
        {"blast1.png", 72, 72}, {"blast2.png", 72, 72}, {"blast3.png", 72, 72},
        {"blast4.png", 72, 72}, {"blast5.png", 72, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width * scale());
        EXPECT_EQ(image.height(), c.height * scale());
    }
}

TEST_P(Sprites, PlanesAndProjectileAreOpaqueOrClear)
{
    for (const char* file : kOnOffSprites) {
        SCOPED_TRACE(file);
        const QImage image = load(file);
        ASSERT_FALSE(image.isNull());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(image.pixel(x, y));
                ASSERT_TRUE(a == 0 || a == 255) << "alpha " << a << " at " << x << "," << y;
            }
        // A wholly clear picture would pass the loop above, so something must be drawn.
        EXPECT_GT(countDrawn(image, 255), 0);
    }
}

TEST_P(Sprites, ExplosionFramesHaveSoftEdges)
{
    for (const char* file : kBlasts) {
        SCOPED_TRACE(file);
        const QImage image = load(file);
        ASSERT_FALSE(image.isNull());
        // A set, so that each alpha level counts once however many pixels have it: the test asks
        // for a range of levels, not for many soft pixels.
        std::set<int> partial;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(image.pixel(x, y));
                if (a > 0 && a < 255)
                    partial.insert(a);
            }
        EXPECT_GE(partial.size(), 12u);
    }
}

// The scene draws each picture from its box's top-left, cut to the box; a
// drawn pixel outside any box showing the picture would be lost there.
TEST_P(Sprites, EveryDrawnPixelLiesInsideEveryBoxShowingIt)
{
    const struct {
        const char* file;
        // Boxes in the picture's own layout pixels. An area that does not start at 0, such as (27,
        // 27, 14, 14), lets the picture be drawn only in columns and rows 27 to 40.
        std::vector<QRect> areas;
    } cases[] = {
        {"player.png", {QRect(0, 0, 73, 81)}},
        {"enemy.png", {QRect(0, 0, 73, 73)}},
        {"projectile.png", {QRect(0, 0, 17, 17), QRect(0, 0, 9, 17)}},
        {"blast1.png", {QRect(0, 0, 73, 73)}},
        {"blast2.png", {QRect(0, 0, 68, 74), QRect(11, 5, 48, 52)}},
        {"blast3.png", {QRect(0, 0, 81, 73), QRect(16, 11, 36, 42)}},
        {"blast4.png", {QRect(0, 0, 74, 81), QRect(23, 22, 22, 22)}},
        {"blast5.png", {QRect(0, 0, 65, 65), QRect(27, 27, 14, 14)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage image = load(c.file);
        ASSERT_FALSE(image.isNull());
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 0)
                    continue;
                ++drawn;
                // The picture must fit all its boxes at once, so the narrowest decides: at scale 1
                // the projectile may use columns 0 to 8 only, though one box is 17 wide.
                for (const QRect& logical : c.areas) {
                    const QRect area = scaled(logical);
                    ASSERT_TRUE(area.contains(x, y)) << "drawn pixel " << x << "," << y << " outside "
                                                     << area.width() << "x" << area.height() << "+"
                                                     << area.x() << "+" << area.y();
                }
            }
        EXPECT_GT(drawn, 0);
    }
}

TEST_P(Sprites, ExplosionShrinksFrameByFrame)
{
    const int side = 72 * scale();
    // One more than all the pixels of a frame (5185 at scale 1), so the first frame passes
    // whatever its count. After that each must have strictly fewer solid pixels than the one
    // before.
    int previous = side * side + 1;
    for (const char* file : kBlasts) {
        SCOPED_TRACE(file);
        const int solid = countDrawn(load(file), 128);
        EXPECT_GT(solid, 0);
        EXPECT_LT(solid, previous);
        previous = solid;
    }
    // The first frame is the big flash: it spreads nearly edge to edge.
    const QImage first = load("blast1.png");
    // The bounds start inside out, so the first pixel found sets all four. With none found the
    // width comes to -72 at scale 1 and the checks below fail.
    int left = side, right = -1, top = side, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qAlpha(first.pixel(x, y)) >= 32) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(right - left + 1, 60 * scale());
    EXPECT_GE(bottom - top + 1, 60 * scale());
}

TEST_P(Sprites, PlayerCarriesRedMarksExactlyAtTheWingRoots)
{
    const QImage plane = load("player.png");
    ASSERT_FALSE(plane.isNull());
    for (const int firstColumn : {17, 51}) {
        SCOPED_TRACE(firstColumn);
        const QRect mark = scaled(QRect(firstColumn, 29, 3, 4));
        // The mark and a one-pixel ring around it: red inside, nothing red around.
        for (int y = mark.top() - 1; y <= mark.bottom() + 1; ++y)
            for (int x = mark.left() - 1; x <= mark.right() + 1; ++x)
                EXPECT_EQ(isRed(plane.pixel(x, y)), mark.contains(x, y)) << "at " << x << "," << y;
    }
}

TEST_P(Sprites, PlayerIsAGreenJetWithABlueCanopy)
{
    const QImage plane = load("player.png");
    ASSERT_FALSE(plane.isNull());
    const int side = 72 * scale();
    int opaque = 0, green = 0, blueNearNose = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb c = plane.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            ++opaque;
            green += qGreen(c) > qRed(c) && qGreen(c) > qBlue(c);
            // Blue must lead by clear margins and lie in the top 30 layout rows, so greyish or
            // blue-green pixels and anything lower down do not count as canopy.
            blueNearNose += y < 30 * scale() && qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 20;
        }
    EXPECT_GT(green * 2, opaque);
    EXPECT_GE(blueNearNose, 12 * scale() * scale());
}

TEST_P(Sprites, EnemyIsThePlayerTurnedAroundInRed)
{
    const QImage player = load("player.png");
    const QImage enemy = load("enemy.png");
    ASSERT_FALSE(player.isNull());
    ASSERT_FALSE(enemy.isNull());
    const int last = 72 * scale() - 1;
    int opaque = 0, red = 0;
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) {
            const QRgb c = enemy.pixel(x, y);
            // A half turn sends (x, y) to (last - x, last - y), so the enemy's corner (0, 0) is
            // held against the player's (71, 71) at scale 1. Only the alpha is compared; the red
            // is counted separately.
            ASSERT_EQ(qAlpha(c), qAlpha(player.pixel(last - x, last - y))) << "at " << x << "," << y;
            if (qAlpha(c) == 0)
                continue;
            ++opaque;
            red += qRed(c) > qGreen(c) && qRed(c) > qBlue(c);
        }
    EXPECT_GT(red * 2, opaque);
}

TEST_P(Sprites, ProjectileIsTheThreePixelBarWithADarkCore)
{
    const QImage bar = load("projectile.png");
    ASSERT_FALSE(bar.isNull());
    const int s = scale();
    // In the bar's own pixels; each stands for s x s pixels of the file.
    auto expected = [](int x, int y) {
        // The middle column is drawn in rows 4 to 11 and its two neighbours in rows 6 to 10, so
        // the bar has a point of two rows and a tail of one.
        if (x == 7)
            return y >= 4 && y <= 11;
        return (x == 6 || x == 8) && y >= 6 && y <= 10;
    };
    for (int y = 0; y < 16 * s; ++y)
        for (int x = 0; x < 16 * s; ++x)
            EXPECT_EQ(qAlpha(bar.pixel(x, y)) == 255, expected(x / s, y / s)) << "at " << x << "," << y;

    // Reads one file pixel for each bar pixel, the bottom-right of its block: at scale 2, bar
    // pixel (7, 4) is read at (15, 9).
    auto at = [&](int x, int y) { return bar.pixel(x * s + s - 1, y * s + s - 1); };
    for (const int y : {4, 5, 11})
        EXPECT_TRUE(isRed(at(7, y))) << "point or tail at row " << y;
    for (int y = 6; y <= 10; ++y) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(isRed(at(6, y)));
        EXPECT_TRUE(isRed(at(8, y)));
        const QRgb core = at(7, y);
        EXPECT_LT(qRed(core), 100);
        EXPECT_LT(qGreen(core), 60);
        EXPECT_LT(qBlue(core), 60);
    }
}

}  // namespace
