#include "desktop/FullScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zardavi {

QRect FullScreen::screenArea() const
{
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(QPoint(0, 0), windowed_);
}

void FullScreen::enter()
{
    if (active_)
        return;
    active_ = true;
    limitMinimum_ = window_.minimumSize();
    limitMaximum_ = window_.maximumSize();
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Geometry first: Qt takes a new geometry as leaving full screen, and
    // forgets the state on its widget while its window keeps it.
    window_.setGeometry(screenArea());
    window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
}

void FullScreen::leave()
{
    if (!active_)
        return;
    active_ = false;
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    window_.setGeometry(QRect(QPoint(0, 0), windowed_));
    window_.setMinimumSize(limitMinimum_);
    window_.setMaximumSize(limitMaximum_);
}

void FullScreen::toggle()
{
    if (active_)
        leave();
    else
        enter();
}

void FullScreen::setWindowedSize(QSize size)
{
    windowed_ = size;
    // In a window the size is fixed for the window manager, so that neither
    // resizing nor tiling changes it; full screen lifts that until it ends.
    if (active_) {
        limitMinimum_ = size;
        limitMaximum_ = size;
        return;
    }
    window_.setFixedSize(size);
    window_.setGeometry(QRect(QPoint(0, 0), size));
}

} // namespace zardavi
