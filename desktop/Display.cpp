#include "desktop/Display.h"

#include "text/Translation.h"

#include "desktop/ScaleFactors.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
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

bool waylandPluginInstalled()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    folders += qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        // Matched by hand: QDir's name filters compile a regular expression,
        // which brings half a megabyte of PCRE's code into memory.
        const QDir platforms(folder + QStringLiteral("/platforms"));
        for (const QString& name : platforms.entryList(QDir::Files, QDir::Unsorted)) {
            if (name.startsWith(QLatin1String("libqwayland-")) && name.endsWith(QLatin1String(".so")))
                return true;
        }
    }
    return false;
}

} // namespace

Session currentSession(DisplayCheck& displayCheck)
{
    Session session;
    session.reachX = [&displayCheck] { return displayCheck.reachable(); };
    session.askedPlatform = environment("QT_QPA_PLATFORM");
    session.waylandNamed = !environment("WAYLAND_DISPLAY").empty();
    // Only a Wayland desktop has a use for the plugin; elsewhere the look
    // through Qt's plugin folders would only hold the start back.
    session.waylandPluginInstalled = session.waylandNamed && waylandPluginInstalled();
    return session;
}

PlatformChoice choosePlatform(const QtArguments& arguments, const Session& session)
{
    const std::string& asked = arguments.platform.empty() ? session.askedPlatform : arguments.platform;
    if (!asked.empty()) {
        // "wayland", "wayland-egl", or a list of platforms to try that starts
        // with one of them: Qt tries the next only if the first fails to
        // connect, not if it connects and waits.
        if (asked.rfind("wayland", 0) != 0)
            return {asked, std::nullopt};
        const WaylandAnswer answer = session.askWayland();
        if (answer.answered)
            return {asked, std::nullopt};
        return {"xcb", withArguments(translated("Display",
                                  "a Wayland nem érhető el, a játék X11-en indul (Wayland unavailable: %1; starting "
                                  "on X11 instead)"), {answer.problem})};
    }
    // -display names an X server: asked for, it is where the game goes.
    if (!arguments.display.empty() || !session.waylandNamed || !session.waylandPluginInstalled)
        return {"xcb", std::nullopt};
    const WaylandAnswer answer = session.askWayland();
    if (!answer.answered || (answer.scale < 2 && session.reachX()))
        return {"xcb", std::nullopt};
    return {"wayland", std::nullopt};
}

void overrideAskedPlatform(const std::string& platform, const QtArguments& arguments, char* argv[])
{
    // Qt reads the command line's platform over the environment's.
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    if (arguments.platformAt > 0) {
        // Read by QApplication, which keeps argv for the whole run.
        static std::string value;
        value = platform;
        argv[arguments.platformAt] = value.data();
    }
}

std::string chosenDisplay(const QtArguments& arguments)
{
    return arguments.display.empty() ? environment("DISPLAY") : arguments.display;
}

void prepareQtEnvironment(const std::string& platform, std::optional<ScreenPixels> screen)
{
    // Said outright rather than left to Qt, whose own choice depends on its
    // version and on XDG_SESSION_TYPE, which not every session sets. A
    // platform given on the command line still wins over this.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    refuseBadScaleFactors(screen);
    // The scene is laid out in pixels of a 96-dpi desktop; on a desktop set
    // to a larger scale Qt draws it that much larger, at the screen's own
    // resolution. A fractional factor is kept as it is, not rounded: the
    // game window is then as large as the desktop's other windows expect,
    // and still fits the screen the player chose that factor for.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The game repaints a few small boxes many times a second. Through shared
    // memory each of those costs an X round trip and a wake-up of Qt's event
    // reader; sent over the socket they cost less CPU, and the rare
    // full-window paint is still quick (docs/performance.md has the figures).
    qputenv("QT_XCB_NO_MITSHM", "1");
    // The game's windows have no frame, yet Qt 6.4's Wayland plugin loads its
    // EGL integration (Mesa, and LLVM with it: 50 MB) to decide how it would
    // draw one. A player who wants Qt's decorations for some reason may still
    // say so.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

DisplayCheck::DisplayCheck(const QtArguments& arguments, const std::string& platform)
    : arguments_(arguments)
{
    check(platform);
}

DisplayCheck::DisplayCheck(const QtArguments& arguments, Later)
    : arguments_(arguments)
{
}

bool DisplayCheck::reachable()
{
    if (connection_)
        return true;
    const std::string display = chosenDisplay(arguments_);
    if (display.empty())
        return false;
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_) == 0)
        return true;
    release();
    return false;
}

void DisplayCheck::check(const std::string& platform)
{
    // "xcb", or a list of platforms to try that starts with it.
    if (platform.rfind("xcb", 0) != 0 || reachable())
        return;
    const std::string display = chosenDisplay(arguments_);
    if (!display.empty()) {
        problem_ = withArguments(translated("Display",
                              "a kijelző nem érhető el, a játék ablaka nem nyitható meg (cannot open display %1)"), {display});
        return;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    problem_ = wayland && *wayland
        ? translated("Display",
                     "nincs X kijelző: Wayland alatt a játéknak a Qt Wayland-bővítménye (qt6-wayland) vagy az "
                     "XWayland kell (no X display: DISPLAY is not set; on Wayland the game needs Qt's Wayland "
                     "plugin, qt6-wayland, or XWayland)")
        : translated("Display", "nincs kijelző, a játék ablaka nem nyitható meg (no display: DISPLAY is not set)");
}

std::optional<ScreenPixels> DisplayCheck::screenPixels() const
{
    if (!connection_)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (!screen || screen->width_in_pixels == 0 || screen->height_in_pixels == 0)
        return std::nullopt;
    return ScreenPixels{screen->width_in_pixels, screen->height_in_pixels};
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
