#include "app/QtEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

namespace zardavi {

void prepareQtEnvironment()
{
    // The scene is laid out in pixels of a 96-dpi desktop and is never
    // rescaled, whatever the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // The game repaints a few small boxes many times a second. Through shared
    // memory each of those costs an X round trip and a wake-up of Qt's event
    // reader; sent over the socket they cost a third less CPU, and the rare
    // full-window paint (3 MB) still takes only a few milliseconds.
    qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace zardavi
