#include "app/Display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdlib>

#include <xcb/xcb.h>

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

DisplayCheck::DisplayCheck(const QtArguments& arguments)
{
    // "xcb", or a list of platforms to try that starts with it.
    if (chosenPlatform(arguments).rfind("xcb", 0) != 0)
        return;
    const std::string display = chosenDisplay(arguments);
    if (display.empty()) {
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        problem_ = wayland && *wayland
            ? "nincs X kijelző: Wayland alatt a játéknak az XWayland kell (no X display: DISPLAY is not set; "
              "on Wayland the game runs through XWayland)"
            : "nincs kijelző, a játék ablaka nem nyitható meg (no display: DISPLAY is not set)";
        return;
    }
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        problem_ = "a kijelző nem érhető el, a játék ablaka nem nyitható meg (cannot open display " + display + ")";
        release();
    }
}

void DisplayCheck::release()
{
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
}

void sendDisplayRequests()
{
    // Qt's offscreen platform answers as an X11 application too, with no
    // connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        xcb_flush(x11->connection());
}

} // namespace zardavi
