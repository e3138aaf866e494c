// The settings window ("Beállítások"): every setting of zardavi.conf, each
// with a line on what it does, in the player's language, and the keys of each action,
// given by pressing them. Used with the keyboard alone: Tab and the arrows
// move between the controls, with a frame around the one that has the
// keyboard; Space or Return presses a button (Return elsewhere saves), Escape
// leaves without a change (or, while a key is awaited, stops awaiting it;
// held until it repeats, it is the key given). Delete or Backspace on an
// action's button gives that action its own default keys back.
// The game stands still behind it, and a line at its top says so; nothing
// of the game is set up again when it closes.
#pragma once

#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zardavi {
class VolumeRows;
}

namespace zardavi {

class FocusMark;

class SettingsWindow final : public QDialog {
public:
    // `chosen` hears the settings when the player saves them.
    SettingsWindow(std::function<void(const Settings&)> chosen, QWidget* parent = nullptr);

    // Shows the window with `current` in its controls, the first of them
    // with the keyboard. `resumesGame`: the game was paused for the window
    // and goes on when it closes (else it was paused already, and stays so).
    void showWith(const Settings& current, bool resumesGame = true);

    // Whether a key is awaited: then only the keyboard can answer.
    bool awaitingKey() const { return awaiting_.has_value(); }
    // Whether a pad button is awaited: then only the pad can answer, and
    // the pad only answers that.
    bool awaitingButton() const { return awaitingButton_.has_value(); }
    // A pad button pressed while the window has the keyboard, by its name.
    void padButtonPressed(const std::string& name);
    QPushButton* padButton(PadAction action) const { return padButtons_[static_cast<std::size_t>(action)]; }
    // What the controls hold now.
    const Settings& settings() const { return settings_; }
    // The button of an action's keys, the line that answers a key pressed,
    // the save button: for a test to press.
    QPushButton* keysButton(KeyAction action) const { return keyButtons_[static_cast<std::size_t>(action)]; }
    QLabel* answer() const { return answer_; }
    // The frame around the control with the keyboard.
    const FocusMark* focusMark() const { return focusMark_; }
    // The line that says the game stands still.
    QLabel* gameHeld() const { return gameHeld_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* defaultKeysButton() const { return defaultKeys_; }
    QComboBox* steeringBox() const { return steering_; }
    QComboBox* speedBox() const { return speed_; }
    QComboBox* languageBox() const { return language_; }
    QCheckBox* pauseBox() const { return pause_; }
    QCheckBox* muteBox() const { return mute_; }
    VolumeRows* volumeRows() const { return volumes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Words = std::function<QString()>;

    // `widget` says `source` in the player's language, now and whenever
    // another is chosen.
    template <typename Widget, typename Setter = void (Widget::*)(const QString&)>
    void written(Widget* widget, const char* source, Setter set = &Widget::setText)
    {
        retranslations_.push_back([widget, source, set] {
            (widget->*set)(QCoreApplication::translate("SettingsWindow", source));
        });
    }
    QLabel* explanation(const char* source);
    QLabel* rowName(const char* source);
    // The line that answers the player, made again in a new language.
    void say(Words words);
    void retranslate();
    void await(KeyAction action);
    // A key pressed or let go while one was awaited for `awaiting_`.
    void take(const QKeyEvent& event);
    void takeKey(const std::string& key);
    // Escape tapped while a key was awaited: one key is enough, or none.
    void stopAwaiting();
    // The action's own default keys again, unless another action has one.
    void backToDefault(KeyAction action);
    void showKeys();
    // On the game window's middle, whole on its screen.
    void centreOnParent();

    std::function<void(const Settings&)> chosen_;
    Settings settings_;
    std::array<QPushButton*, kActionCount> keyButtons_{};
    std::array<QPushButton*, kPadActionCount> padButtons_{};
    std::optional<PadAction> awaitingButton_;
    std::vector<std::function<void()>> retranslations_;
    Words answerWords_;
    // The language in force when the window was shown.
    std::string shownIn_;
    QComboBox* steering_;
    QComboBox* speed_;
    QComboBox* language_;
    QCheckBox* pause_;
    QCheckBox* mute_;
    VolumeRows* volumes_;
    QPushButton* defaultKeys_;
    QPushButton* save_;
    QLabel* answer_;
    QLabel* gameHeld_;
    FocusMark* focusMark_ = nullptr;
    bool resumesGame_ = true;
    // The action whose key is awaited, if any.
    std::optional<KeyAction> awaiting_;
    // Keys taken for it so far in this await: the first replaces its keys,
    // a second joins it.
    int taken_ = 0;
    // Escape is down while a key is awaited: let go, it stops the await;
    // held until the desktop repeats it, it is the key given.
    bool escapeDown_ = false;
};

} // namespace zardavi
