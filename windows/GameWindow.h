// Form1 on the desktop: a borderless black window of 1024 × 768 at the
// screen's top-left corner that shows the scene and tells the game (its
// session) what happens on it: its first showing and restoring, every key
// pressed and text committed, the desktop's close. Over the scene it shows
// the pause when asked.
#pragma once

#include "desktop/FullScreen.h"
#include "screen/SceneView.h"
#include "session/GameEvents.h"

#include <QWidget>

namespace zardavi {

class PauseOverlay;

class GameWindow final : public QWidget {
public:
    // `events` hears what happens on the window: the game session in the game.
    GameWindow(Scene& scene, const PictureSet& pictures, GameEvents& events);

    SceneView& view() { return *view_; }
    FullScreen& fullScreen() { return fullScreen_; }
    // The dimmed scene with "SZÜNET" over it, while the game is paused.
    void showPaused(bool paused);
    bool showsPaused() const;

    // The player's plane becomes the program's icon, for every window it
    // shows, from the pictures the screen needs anyway.
    void takeIcon(const PictureSet& pictures);

    // Asks the window system for the keyboard focus. Without a window manager
    // nobody else gives it: X would leave it wherever the pointer is.
    void takeKeyboard();

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // First, as the view's creation already sends the window events.
    GameEvents& events_;
    SceneView* view_;
    PauseOverlay* pauseOverlay_;
    FullScreen fullScreen_{*this};
    bool shownOnce_ = false;
};

} // namespace zardavi
