// Form1 on the desktop: a borderless black window of 1024 × 768 at the
// screen's top-left corner that shows the scene, tells the activation rules
// when it is first shown or restored, and hands every typed character to the
// game. F11 switches it to full screen and back, and Escape leaves full
// screen: both are keys, not characters, and never reach the game.
#pragma once

#include "app/FullScreen.h"
#include "screen/SceneView.h"

#include <QWidget>

#include <functional>

namespace zardavi {

class Activation;

class GameWindow final : public QWidget {
public:
    struct Handlers {
        std::function<void(char32_t)> characterTyped;
        std::function<void()> closeRequested;
        // F2: a key, not a character; it never reaches characterTyped.
        std::function<void()> newGameRequested;
        // Runs before the window handles any event of its own.
        std::function<void()> eventArriving;
        // m: sound off or on. Taken as a key; it never reaches the game.
        std::function<void()> muteToggled = {};
    };

    GameWindow(Scene& scene, const PictureSet& pictures, Activation& activation, Handlers handlers);

    SceneView& view() { return *view_; }
    FullScreen& fullScreen() { return fullScreen_; }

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
    void typeText(const QString& text);

    // First, as the view's creation already sends the window events.
    Handlers handlers_;
    SceneView* view_;
    Activation& activation_;
    FullScreen fullScreen_{*this};
    bool shownOnce_ = false;
};

} // namespace zardavi
