// The display and the platform Qt runs on, before and just after the
// QApplication exists: what Qt is told through the environment, whether an X
// display can be reached at all, and handing queued requests to the server.
#pragma once

#include "desktop/ScaleFactors.h"
#include "desktop/WaylandProbe.h"
#include "settings/CommandLine.h"

#include <functional>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace zardavi {

// What the desktop session offers the game, read once at start.
struct Session {
    // QT_QPA_PLATFORM: a platform the user asked Qt for.
    std::string askedPlatform;
    // WAYLAND_DISPLAY is set: the desktop is a Wayland one.
    bool waylandNamed = false;
    // Qt's Wayland plugin (Debian's qt6-wayland) is installed; looked for only
    // where WAYLAND_DISPLAY is set.
    bool waylandPluginInstalled = false;
    // Asks the compositor Qt would connect to for a first round trip; only
    // called where the game would go there, since a hung one costs time.
    std::function<WaylandAnswer()> askWayland = askSessionWayland;
    // Whether the X display the game would open answers (on a Wayland
    // desktop, XWayland, which some start only now); only called where all
    // the compositor's outputs are at scale 1.
    std::function<bool()> reachX = [] { return false; };
};
class DisplayCheck;
// The session; its X display is tried through DISPLAY_CHECK, which then
// keeps the connection for Qt's start.
Session currentSession(DisplayCheck& displayCheck);

struct PlatformChoice {
    std::string platform;
    // Where the player asked for Wayland and no compositor answers: the line
    // that says so, and that the game starts on X11 instead.
    std::optional<std::string> fallback;
};

// The platform Qt will run on: the one asked for on the command line, else
// in QT_QPA_PLATFORM, else Wayland in a Wayland session Qt can serve natively
// at a scale of 2 or more, or without an X display, else X11 (which on a
// Wayland desktop is XWayland). At scale 1 native Wayland draws the same
// pixels as XWayland at two to three times the CPU and memory (Qt 6.4 copies
// the whole window on most paints there), and cannot put the window where
// the game places it. Wayland only where its compositor answers: one that
// does not, or closes the connection, would keep Qt waiting for ever or end
// it, where X11 may be there.
PlatformChoice choosePlatform(const QtArguments& arguments, const Session& session);

// Makes Qt run on a platform other than the one the player asked for, in the
// environment and on the command line (ARGV as parseCommandLine read it).
void overrideAskedPlatform(const std::string& platform, const QtArguments& arguments, char* argv[]);

// The X display Qt will open: -display, else DISPLAY. Empty when neither.
std::string chosenDisplay(const QtArguments& arguments);

// Settings Qt reads from the environment, the chosen platform among them,
// and a scale Qt would be told that is no sane one taken out; made before
// the QApplication.
// SCREEN, when known, is the X screen's size in pixels, which bounds the
// scale factors too.
void prepareQtEnvironment(const std::string& platform = "xcb", std::optional<ScreenPixels> screen = {});

// Whether a display can be reached before Qt tries, so that a machine without
// one gets a clear line instead of Qt's abort.
class DisplayCheck {
public:
    struct Later {};
    // Checks the X display when PLATFORM is X11.
    explicit DisplayCheck(const QtArguments& arguments = {}, const std::string& platform = "xcb");
    // Checks nothing until reachable() or check() is called.
    DisplayCheck(const QtArguments& arguments, Later);
    ~DisplayCheck() { release(); }
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no window can be shown, or nothing when an X display is there (or
    // when a platform other than X11 has been asked for, which Qt then checks
    // itself).
    const std::optional<std::string>& problem() const { return problem_; }

    // Whether the X display answers, connecting to it once and keeping the
    // connection: XWayland started on demand then stays up for Qt.
    bool reachable();
    // Checks the X display when PLATFORM is X11, unless reachable() found it.
    void check(const std::string& platform);
    // The X screen's size in pixels, where a connection is open.
    std::optional<ScreenPixels> screenPixels() const;

    // Closes the trial connection; call once Qt has its own. Closed earlier, it
    // could be the last client of a bare X server, which then resets itself
    // and keeps Qt waiting while it does.
    void release();

private:
    QtArguments arguments_;
    std::optional<std::string> problem_;
    xcb_connection_t* connection_ = nullptr;
};

// Sends what Qt has queued for the X server now; nothing on any other
// platform. Qt hands its requests over when the event loop next waits, so
// work done between showing a window and that wait holds the window's map
// back by as long; sent first, the server maps the window while the program
// is still busy.
void sendDisplayRequests();

} // namespace zardavi
