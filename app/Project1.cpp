// Start-up: the application and its title, the game window with its timers,
// then the event loop until the game window closes.
#include "app/AppTitle.h"
#include "app/DisplayCheck.h"
#include "app/QtEnvironment.h"
#include "app/QtShell.h"
#include "app/StartOptions.h"
#include "screen/Fonts.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char* argv[])
{
    const zardavi::QtArguments qtArguments = zardavi::qtArguments(argc, argv);
    zardavi::DisplayCheck display(qtArguments);
    if (display.problem()) {
        std::fprintf(stderr, "zardavi: %s\n", display.problem()->c_str());
        return 1;
    }
    zardavi::prepareQtEnvironment(qtArguments);
    zardavi::useOnlyEmbeddedFonts();

    QApplication application(argc, argv);
    display.release();
    QApplication::setApplicationName(QStringLiteral("zardavi"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(kAppTitle));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopId));
    const bool fontsLoaded = zardavi::loadEmbeddedFonts();

    try {
        const bool fullScreen = zardavi::startsInFullScreen(argc, argv);
        zardavi::QtShell shell(fullScreen);
        if (!fontsLoaded)
            shell.failures().report(zardavi::kFontsNotLoaded);
        shell.start(fullScreen);
        return QApplication::exec();
    } catch (const std::exception& failure) {
        // Only a damaged build gets here: the pictures are part of the program.
        QMessageBox::critical(nullptr, QString::fromUtf8(kAppTitle), QString::fromUtf8(failure.what()));
        return 1;
    }
}
