#include "app/DisplayCheck.h"

#include <cstdlib>

#include <xcb/xcb.h>

namespace zardavi {

std::optional<std::string> missingDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return std::nullopt;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return "nincs kijelző, a játék ablaka nem nyitható meg (no display: DISPLAY is not set)";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached)
        return std::string("a kijelző nem érhető el, a játék ablaka nem nyitható meg (cannot open display ")
            + display + ")";
    return std::nullopt;
}

} // namespace zardavi
