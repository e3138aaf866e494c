// GoogleTest with a QApplication around it, for widget tests on Qt's
// offscreen platform, with the game's embedded fonts.
#include "screen/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Where no runtime folder is set (debhelper unsets it for a package
    // build's tests), one of the run's own, removed after it: Qt would make
    // /tmp/runtime-USER and leave it behind.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zardavi::loadEmbeddedFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
