// Full-screen play for the game window, switched by F11 (Escape also leaves
// it) or asked for at start. The window then covers its screen and the scene
// is fitted into it; leaving puts it back at its own size at the screen's
// top-left corner. The game runs on throughout: switching is no activation
// and sets nothing up.
//
// A window manager is asked through the window's full-screen state; without
// one nobody acts on that, so the window also takes the screen's geometry
// itself. Whatever size limits the window has in a window (it is fixed at
// the scene's size there) are lifted in full screen and given back after.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zardavi {

class FullScreen {
public:
    explicit FullScreen(QWidget& window) : window_(window) {}

    bool active() const { return active_; }
    void enter();
    void leave();
    void toggle();

    // The size the game's setup gives the window: taken at once in a window,
    // kept for the way back while in full screen.
    void setWindowedSize(QSize size);

    // What full screen covers: the whole of the window's screen.
    QRect screenArea() const;

private:
    QWidget& window_;
    QSize windowed_{1024, 768};
    QSize limitMinimum_;
    QSize limitMaximum_;
    bool active_ = false;
};

} // namespace zardavi
