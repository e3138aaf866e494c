// The pause over the scene, on Qt's offscreen platform: the whole scene
// dimmed, the gauge too, and the two lines of text centred on the scene, in
// a window and fitted to a full screen alike. And the running program's
// timers at rest while it is shown.
#include "app/QtShell.h"
#include "game/Unit1.h"
#include "screen/PauseOverlay.h"
#include "screen/SceneView.h"

#include <QTest>

#include <QImage>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <ostream>

namespace zardavi {
namespace {

bool bright(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

int brightness(QRgb p)
{
    return qRed(p) + qGreen(p) + qBlue(p);
}

// The bounding box of the near-white pixels: the overlay's text, since the
// dimmed scene has none left.
QRect brightBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (bright(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

struct ViewSize {
    const char* name;
    QSize size;
    // Where the scene's centre lies in the view, and view pixels to one of its own.
    QPoint sceneCentre;
    double fit;
};

void PrintTo(const ViewSize& c, std::ostream* out)
{
    *out << c.name;
}

class PauseOverlayTest : public testing::TestWithParam<ViewSize> {
protected:
    QImage render()
    {
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        view.render(&image);
        return image;
    }

    Scene scene;
    PictureSet pictures;
    SceneView view{scene, pictures};
    PauseOverlay overlay{view};
};

TEST_P(PauseOverlayTest, DimsTheSceneAndCentresItsTextOnIt)
{
    const ViewSize& c = GetParam();
    view.resize(c.size);
    const QImage before = render();

    overlay.show();
    const QImage paused = render();
    EXPECT_EQ(overlay.geometry(), view.rect()) << "the overlay does not cover the view";

    const QRect text = brightBox(paused);
    ASSERT_FALSE(text.isEmpty()) << "no text over the scene";
    EXPECT_NEAR(text.center().x(), c.sceneCentre.x(), 3 * c.fit);
    EXPECT_NEAR(text.center().y(), c.sceneCentre.y(), 12 * c.fit);
    // Large letters: the title is some 72 scene pixels high, the hint under it.
    EXPECT_GT(text.height(), 80 * c.fit);
    EXPECT_LT(text.height(), 140 * c.fit);

    // Everything away from the text is darker than it was, the gauge too.
    const QRect gauge = view.gauge()->geometry();
    for (const QPoint p : {QPoint(5, 5), QPoint(c.size.width() - 5, c.size.height() - 5), gauge.center(),
                           QPoint(c.sceneCentre.x(), c.size.height() - 30)}) {
        if (brightness(before.pixel(p)) > 30)
            EXPECT_LT(brightness(paused.pixel(p)), brightness(before.pixel(p))) << p.x() << "," << p.y();
        else
            EXPECT_LE(brightness(paused.pixel(p)), brightness(before.pixel(p))) << p.x() << "," << p.y();
    }

    overlay.hide();
    EXPECT_EQ(render(), before) << "the scene is not as it was after the pause";
}

INSTANTIATE_TEST_SUITE_P(Views, PauseOverlayTest,
                         testing::Values(ViewSize{"Window", {1024, 768}, {512, 384}, 1.0},
                                         // 1080 / 768: fitted to the height, between bars.
                                         ViewSize{"FullScreen", {1920, 1080}, {960, 540}, 1.40625}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real driver does not wake at all while paused, and afterwards the
// game goes on.
TEST(PausedShell, TheTimersDoNotWakeTheProgram)
{
    QtShell shell;
    shell.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.driver().wakeUps() >= 5; }, 10'000));
    shell.session().setPaused(true);
    EXPECT_TRUE(shell.gameWindow().showsPaused());
    const long wakeUps = shell.driver().wakeUps();
    const int top = shell.session().game().Image3.top();
    QTest::qWait(300);
    EXPECT_EQ(shell.driver().wakeUps(), wakeUps);
    EXPECT_EQ(shell.session().game().Image3.top(), top);

    shell.session().setPaused(false);
    EXPECT_FALSE(shell.gameWindow().showsPaused());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.session().game().Image3.top() > top; }, 10'000));
}

} // namespace
} // namespace zardavi
