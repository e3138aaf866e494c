// GoogleTest with a QApplication around it, for widget tests on Qt's
// offscreen platform, with the game's embedded fonts.
#include "screen/Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zardavi::loadEmbeddedFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
