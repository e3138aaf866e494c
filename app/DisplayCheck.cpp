/*
 * The constructor tries the X display and ends with either a problem text or an open connection,
 * never both; for a platform that does not start with "xcb" it leaves neither. The connection is
 * held until release(), called by the owner or by the destructor.
 */
#include "app/DisplayCheck.h"

#include "app/QtEnvironment.h"

#include <cstdlib>

#include <xcb/xcb.h>

namespace zardavi {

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
    // xcb_connect reports failure through an error state rather than a null pointer, and even a
    // failed connection has to be given to xcb_disconnect, hence the release() below.
    if (xcb_connection_has_error(connection_) != 0) {
        problem_ = "a kijelző nem érhető el, a játék ablaka nem nyitható meg (cannot open display " + display + ")";
        release();
    }
}

void DisplayCheck::release()
{
    if (connection_)
        xcb_disconnect(connection_);
    // Cleared so that the destructor's release() does not disconnect a second time.
    connection_ = nullptr;
}

} // namespace zardavi
