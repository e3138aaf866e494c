// Drawing the scene: label boxes that follow their text, drawing order and
// clipping, and repaints limited to what changed.
#include "screen/SceneView.h"

#include <QPaintEvent>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zardavi {
namespace {

class SceneViewTest : public testing::Test {
protected:
    QImage render()
    {
        QImage image(1024, 768, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        view.render(&image);
        return image;
    }
    // The colour the background alone has at a point.
    QRgb backdropAt(int x, int y) const { return pictures.image(PictureId::Background).pixel(x, y); }
    // A fully opaque pixel of a picture, as an offset into it.
    static QPoint opaquePixel(const QImage& image)
    {
        for (int y = image.height() / 2; y < image.height(); ++y)
            for (int x = image.width() / 2; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    return {x, y};
        return {-1, -1};
    }

    Scene scene;
    PictureSet pictures;
    SceneView view{scene, pictures};
};

TEST_F(SceneViewTest, FontSizesAreInPixelsOfANinetySixDpiDesktop)
{
    const std::pair<int, int> rows[] = {{8, 11}, {30, 40}, {40, 53}};
    LabelFonts fonts;
    for (const auto& [points, pixels] : rows)
        EXPECT_EQ(fonts.get("Tahoma", points).font.pixelSize(), pixels) << points;
}

TEST_F(SceneViewTest, ALabelsBoxFollowsItsTextFromAFixedCorner)
{
    LabelFonts fonts;
    const QFontMetrics small = fonts.get("Tahoma", 8).metrics;
    EXPECT_EQ(view.drawnRect(scene.Label3), QRect(16, 40, small.horizontalAdvance("Találatok:"), small.height()));
    // An empty label is one blank wide.
    EXPECT_EQ(view.drawnRect(scene.Label8), QRect(320, 224, small.horizontalAdvance(" "), small.height()));

    scene.Label8.setText("A VÁROST ELFOGLALTÁK!");
    scene.Label8.setFontSize(30);
    const QFontMetrics large = fonts.get("Tahoma", 30).metrics;
    EXPECT_EQ(view.drawnRect(scene.Label8),
              QRect(320, 224, large.horizontalAdvance("A VÁROST ELFOGLALTÁK!"), large.height()));
    EXPECT_GT(large.height(), small.height());

    scene.Label8.hide();
    EXPECT_TRUE(view.drawnRect(scene.Label8).isEmpty());
}

TEST_F(SceneViewTest, LaterComponentsAreDrawnOverEarlierOnes)
{
    // The enemy (drawn after the player) over the player's plane.
    scene.Image3.setLeft(scene.Image2.left());
    scene.Image3.setTop(scene.Image2.top());
    const QPoint p = opaquePixel(pictures.image(PictureId::EnemyPlane));
    ASSERT_GE(p.x(), 0);
    const QImage image = render();
    EXPECT_EQ(image.pixel(scene.Image2.left() + p.x(), scene.Image2.top() + p.y()),
              pictures.image(PictureId::EnemyPlane).pixel(p));
}

TEST_F(SceneViewTest, ParkedAndHiddenSpritesDrawNothing)
{
    // A place no other component covers before the first setup.
    scene.Image10.setLeft(640);
    scene.Image10.setTop(450);
    const QPoint p = opaquePixel(pictures.image(PictureId::Blast1));
    ASSERT_GE(p.x(), 0);
    const QPoint at(640 + p.x(), 450 + p.y());
    EXPECT_NE(render().pixel(at), backdropAt(at.x(), at.y()));

    scene.Image10.setLeft(-100);
    EXPECT_EQ(render().pixel(at), backdropAt(at.x(), at.y()));

    scene.Image10.setLeft(640);
    scene.Image10.hide();
    EXPECT_EQ(render().pixel(at), backdropAt(at.x(), at.y()));
}

TEST_F(SceneViewTest, HidingTheBackdropLeavesTheWindowBlack)
{
    scene.Image1.hide();
    scene.Image2.hide();
    const QImage image = render();
    for (QPoint p : {QPoint(500, 500), QPoint(1, 1), QPoint(1023, 767)})
        EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0));
}

// Over no backdrop (Image1 hidden at the end of a game) every rectangle of a
// repaint is cleared before it is drawn, not only the first: a sprite moved
// up and away is painted as its new box, then its old one.
TEST_F(SceneViewTest, EachRectangleOfARepaintIsClearedOverNoBackdrop)
{
    scene.Image1.hide();
    scene.Image3.setLeft(600);
    scene.Image3.setTop(500);
    QImage image = render();
    const QRect before = view.drawnRect(scene.Image3);
    scene.Image3.setLeft(100);
    scene.Image3.setTop(150);
    const QRegion changed = QRegion(before) + QRegion(view.drawnRect(scene.Image3));
    ASSERT_EQ(changed.rectCount(), 2);
    // Rendered in place: the region's corner goes to the same point.
    view.render(&image, changed.boundingRect().topLeft(), changed);
    EXPECT_TRUE(image == render()) << "the repaint differs from a whole new drawing";
    EXPECT_EQ(image.pixel(before.center()), qRgb(0, 0, 0));
}

// Records the areas the view is asked to repaint.
class PaintSpy : public QObject {
public:
    QRegion painted;
    std::function<void()> onPaint = [] {};
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            onPaint();
        }
        return false;
    }
};

TEST_F(SceneViewTest, AChangeRepaintsOnlyTheOldAndTheNewBox)
{
    scene.Image3.setTop(100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.paintPending();
    PaintSpy spy;
    view.installEventFilter(&spy);

    const QRect before = view.drawnRect(scene.Image3);
    scene.Image3.setTop(scene.Image3.top() + 1);
    view.paintPending();
    EXPECT_EQ(spy.painted, QRegion(before | view.drawnRect(scene.Image3)));

    spy.painted = {};
    const QRect oldLabel = view.drawnRect(scene.Label4);
    scene.Label4.setText("10");
    view.paintPending();
    EXPECT_EQ(spy.painted, QRegion(oldLabel | view.drawnRect(scene.Label4)));

    // Boxes far apart are painted apart, not as the window between them.
    spy.painted = {};
    const QRect enemy = view.drawnRect(scene.Image3);
    const QRect plane = view.drawnRect(scene.Image2);
    scene.Image3.setLeft(scene.Image3.left() + 1);
    scene.Image2.setLeft(scene.Image2.left() + 5);
    view.paintPending();
    EXPECT_EQ(spy.painted, QRegion(enemy | view.drawnRect(scene.Image3)) + QRegion(plane | view.drawnRect(scene.Image2)));

    spy.painted = {};
    scene.Image3.setTop(scene.Image3.top()); // no change, no repaint
    view.paintPending();
    EXPECT_TRUE(spy.painted.isEmpty());
}

// Changes come faster than a screen shows them (missiles move every 10 ms):
// what changes within a frame is painted once, at the frame's end at latest.
TEST_F(SceneViewTest, ChangesWithinAFrameArePaintedTogether)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.paintPending();
    PaintSpy spy;
    int paints = 0;
    spy.onPaint = [&] { ++paints; };
    view.installEventFilter(&spy);

    scene.Image4.setTop(scene.Image4.top() - 2);
    scene.Image4.setTop(scene.Image4.top() - 2);
    scene.Image5.setTop(scene.Image5.top() - 2);
    EXPECT_TRUE(view.hasPendingChanges());

    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.hasPendingChanges(); }, 10'000));
    EXPECT_EQ(paints, 1);
}

// In a view larger than the scene (the full screen) the scene is scaled to
// fit, its shape kept, centred between black bars, the gauge with it.
TEST_F(SceneViewTest, AFittedSceneIsCentredBetweenBlackBars)
{
    view.resize(1600, 900);
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    view.render(&image);
    // 900 / 768: the scene is 1200 wide, from column 200.
    EXPECT_DOUBLE_EQ(view.fit(), 900.0 / 768.0);
    EXPECT_EQ(view.offset(), QPointF(200, 0));
    EXPECT_EQ(view.gauge()->geometry(), QRect(331, 9, 226, 20));
    for (const int y : {0, 450, 899}) {
        SCOPED_TRACE(y);
        for (const int x : {0, 199, 1401, 1599})
            EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x;
        // The scene's light bottom band reaches the scene's edges.
        for (const int x : {201, 800, 1398})
            EXPECT_GT(qGray(image.pixel(x, 895)), 120) << x;
    }
}

// Drawn at twice the density, the background is the finer picture, pixel
// for pixel, not the ordinary one enlarged.
TEST_F(SceneViewTest, AtTwiceTheDensityTheFinerPicturesAreDrawnPixelForPixel)
{
    QImage image(2048, 1536, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::magenta);
    view.render(&image);
    const QImage& fine = pictures.image(PictureId::Background, 2);
    ASSERT_EQ(fine.size(), image.size());
    // A stretch of sky no component covers before the first setup.
    for (int y = 800; y < 1000; ++y)
        for (int x = 1400; x < 1600; ++x)
            ASSERT_EQ(image.pixel(x, y), fine.pixel(x, y)) << x << "," << y;
}

TEST_F(SceneViewTest, TheGaugeIsFilledInSegmentsInProportion)
{
    scene.ProgressBar1.step(50);
    QProgressBar* gauge = view.gauge();
    EXPECT_EQ(gauge->value(), 50);
    EXPECT_EQ(gauge->geometry(), QRect(112, 8, 193, 17));
    EXPECT_EQ(gauge->focusPolicy(), Qt::NoFocus);

    const QImage image = gauge->grab().toImage();
    const int y = image.height() / 2;
    const QRgb empty = image.pixel(image.width() - 4, y);
    int segments = 0, lastFilled = -1;
    bool inSegment = false;
    for (int x = 2; x < image.width() - 2; ++x) {
        const bool filled = image.pixel(x, y) != empty;
        if (filled && !inSegment)
            ++segments;
        if (filled)
            lastFilled = x;
        inSegment = filled;
    }
    EXPECT_GE(segments, 5);
    const int inner = 193 - 4;
    EXPECT_NEAR(lastFilled - 2, inner / 2, 3);

    scene.ProgressBar1.hide();
    EXPECT_FALSE(gauge->isVisibleTo(&view));
}

} // namespace
} // namespace zardavi
