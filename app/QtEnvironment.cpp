#include "app/QtEnvironment.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdlib>

namespace zardavi {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string chosenPlatform(const QtArguments& arguments)
{
    if (!arguments.platform.empty())
        return arguments.platform;
    const std::string asked = environment("QT_QPA_PLATFORM");
    return asked.empty() ? "xcb" : asked;
}

std::string chosenDisplay(const QtArguments& arguments)
{
    return arguments.display.empty() ? environment("DISPLAY") : arguments.display;
}

void prepareQtEnvironment(const QtArguments& arguments)
{
    // Left to itself Qt would choose Wayland on a Wayland desktop; the game
    // runs on X11 there too, through XWayland. A platform the user names, in
    // the environment or on the command line, is still Qt's to use.
    if (arguments.platform.empty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The scene is laid out in pixels of a 96-dpi desktop; on a desktop set
    // to a larger scale Qt draws it that much larger, at the screen's own
    // resolution. A fractional factor is kept as it is, not rounded: the
    // game window is then as large as the desktop's other windows expect,
    // and still fits the screen the player chose that factor for.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The game repaints a few small boxes many times a second. Through shared
    // memory each of those costs an X round trip and a wake-up of Qt's event
    // reader; sent over the socket they cost a third less CPU, and the rare
    // full-window paint (3 MB) still takes only a few milliseconds.
    qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace zardavi
