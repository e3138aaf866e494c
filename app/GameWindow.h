// Form1 on the desktop: a borderless black window of 1024 × 768 at the
// screen's top-left corner that shows the scene, tells the activation rules
// when it is first shown or restored, and hands every key pressed and every
// text committed on to the shell's key handling (ExtraKeys), which decides
// what reaches the game. Over the scene it shows the pause when asked.
#pragma once

#include "app/FullScreen.h"
#include "screen/SceneView.h"

#include <QWidget>

#include <functional>
#include <string_view>

namespace zardavi {

class Activation;
class PauseOverlay;

class GameWindow final : public QWidget {
public:
    struct Handlers {
        // A key pressed, named as QKeySequence writes it in portable text
        // ("P", "Left", "F2"), with the text it types.
        std::function<void(std::string_view key, bool autoRepeat, std::u32string_view text)> keyPressed;
        // What an input method commits.
        std::function<void(std::u32string_view text)> textCommitted;
        std::function<void()> closeRequested;
        // Runs before the window handles any event of its own.
        std::function<void()> eventArriving;
    };

    GameWindow(Scene& scene, const PictureSet& pictures, Activation& activation, Handlers handlers);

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
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // First, as the view's creation already sends the window events.
    Handlers handlers_;
    SceneView* view_;
    PauseOverlay* pauseOverlay_;
    Activation& activation_;
    FullScreen fullScreen_{*this};
    bool shownOnce_ = false;
};

} // namespace zardavi
