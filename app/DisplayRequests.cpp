#include "app/DisplayRequests.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace zardavi {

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
