#include "app/DisplayCheck.h"

#include <cstdlib>

#include <xcb/xcb.h>

namespace zardavi {

DisplayCheck::DisplayCheck()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        problem_ = "nincs kijelző, a játék ablaka nem nyitható meg (no display: DISPLAY is not set)";
        return;
    }
    connection_ = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection_) != 0) {
        problem_ = std::string("a kijelző nem érhető el, a játék ablaka nem nyitható meg (cannot open display ")
            + display + ")";
        release();
    }
}

void DisplayCheck::release()
{
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
}

} // namespace zardavi
