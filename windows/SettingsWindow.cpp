/*
 * Builds a dialog that edits its own copy of the settings and hands it to a callback only on save.
 * showWith fills the copy and the controls; the controls then write into settings_ as they change,
 * and leaving without saving just leaves the copy unused. A click on an action's button starts an
 * await, the event filter or padButtonPressed feeds it, and the result of chooseKey or
 * chooseButton decides whether it ends. Texts are kept as functions, so retranslate can run them
 * again in another language.
 */
#include "windows/SettingsWindow.h"

#include "windows/FocusMark.h"
#include "desktop/KeyName.h"
#include "settings/KeyChoice.h"
#include "settings/KeyNames.h"
#include "settings/KeysText.h"
#include "settings/SettingsWords.h"

#include "desktop/Language.h"
#include "windows/VolumeRows.h"
#include "settings/Languages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace zardavi {

namespace {

QString utf8(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString said(const char* source)
{
    // The context has to be the same as in written(), or the two would look their texts up in
    // different places. A text without a translation comes back as the source itself.
    return QCoreApplication::translate("SettingsWindow", source);
}

QString keysForPlayer(const std::vector<std::string>& keys)
{
    QStringList named;
    for (const std::string& key : keys)
        named << utf8(keyForPlayer(key));
    return named.join(QStringLiteral(", "));
}

} // namespace

// The controls are made without a parent; the layouts under `whole` hand them to the window, which
// then deletes them. The lists are filled before their signals are connected, so filling them
// writes nothing into settings_. `chosen` must be callable, since saving calls it without a check.
SettingsWindow::SettingsWindow(std::function<void(const Settings&)> chosen, QWidget* parent)
    : QDialog(parent)
    , chosen_(std::move(chosen))
    , steering_(new QComboBox)
    , speed_(new QComboBox)
    , language_(new QComboBox)
    , pause_(new QCheckBox)
    , mute_(new QCheckBox)
    , volumes_(new VolumeRows([this](int music, int effects) {
        settings_.music = music;
        settings_.effects = effects;
    }))
    , defaultKeys_(new QPushButton)
    , save_(new QPushButton)
    , answer_(new QLabel)
    , gameHeld_(new QLabel)
{
    // written() only stores the function that sets the text. Nothing can be read on these controls
    // until retranslate() runs at the end of the constructor.
    written(this, SettingsWords::kTitle, &QWidget::setWindowTitle);
    written(pause_, SettingsWords::kPauseWhenAway);
    written(mute_, SettingsWords::kMuted);
    written(defaultKeys_, SettingsWords::kDefaultKeys);
    written(save_, SettingsWords::kSave);
    setMinimumWidth(720);
    // The keys on the left, the rest on the right, the buttons under both:
    // all of it fits a screen of the game's size.
    auto* whole = new QVBoxLayout(this);
    gameHeld_->setWordWrap(true);
    // This line has two wordings, so written() does not fit it. resumesGame_ is read when the
    // function runs, which is why showWith retranslates after changing it.
    retranslations_.push_back([this] {
        gameHeld_->setText(resumesGame_
                               ? said(SettingsWords::kGameHeld)
                               : said(SettingsWords::kGamePaused));
    });
    whole->addWidget(gameHeld_);
    whole->addSpacing(8);
    auto* columns = new QHBoxLayout;
    whole->addLayout(columns);
    auto* layout = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(layout, 1);
    columns->addSpacing(24);
    columns->addLayout(right, 1);

    layout->addWidget(explanation(SettingsWords::kKeysHow));
    auto* keys = new QFormLayout;
    for (KeyAction action : allActions()) {
        auto* button = new QPushButton;
        // The filter sees a key before the button does, so Space or Return can be given as a key
        // instead of clicking again. The pad's buttons need no filter: their answers come through
        // padButtonPressed.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, action] { await(action); });
        keyButtons_[static_cast<std::size_t>(action)] = button;
        auto* name = new QLabel;
        // Label and action are captured by value, because the function is run long after this loop
        // has ended.
        retranslations_.push_back([name, action] { name->setText(utf8(actionText(action))); });
        keys->addRow(name, button);
    }
    layout->addLayout(keys);
    layout->addWidget(explanation(SettingsWords::kPadHow));
    auto* pad = new QFormLayout;
    for (PadAction action : allPadActions()) {
        auto* button = new QPushButton;
        connect(button, &QPushButton::clicked, this, [this, action] {
            // A key await still open would go on swallowing key presses in the event filter, and
            // it counts in the same taken_, so it ends before this one starts.
            awaiting_.reset();
            awaitingButton_ = action;
            taken_ = 0;
            say([action] {
                return said(SettingsWords::kButtonAwaited)
                    .arg(utf8(padActionText(action)));
            });
            showKeys();
        });
        padButtons_[static_cast<std::size_t>(action)] = button;
        auto* name = new QLabel;
        retranslations_.push_back([name, action] {
            name->setText(said(SettingsWords::kPadRow).arg(utf8(padActionText(action))));
        });
        pad->addRow(name, button);
    }
    layout->addLayout(pad);
    connect(defaultKeys_, &QPushButton::clicked, this, [this] {
        for (KeyAction action : allActions())
            settings_.keysOf(action) = defaultKeys(action);
        for (PadAction action : allPadActions())
            settings_.buttonsOf(action) = defaultPadButtons(action);
        // An await left open would let the next press change the defaults just set.
        awaiting_.reset();
        awaitingButton_.reset();
        say([] { return said(SettingsWords::kKeysDefault); });
        showKeys();
    });
    layout->addWidget(defaultKeys_);
    answer_->setWordWrap(true);
    layout->addWidget(answer_);

    // Each language by its own name, so that a player who reads none of the
    // others finds theirs.
    auto* languageRow = new QFormLayout;
    // The code travels as the item's data, so both the change handler and showWith work by code,
    // and the order of the list is free to change.
    for (const GameLanguage& language : kLanguages)
        language_->addItem(utf8(language.name), utf8(language.code));
    languageRow->addRow(rowName(SettingsWords::kLanguage), language_);
    right->addLayout(languageRow);
    right->addWidget(explanation(SettingsWords::kLanguageMeans));
    right->addSpacing(12);
    auto* others = new QFormLayout;
    // The two items start empty because setItemText changes only items that exist. Their positions
    // carry the meaning: 0 is Desktop and 1 is Steady, here, in the change handler and in
    // showWith.
    steering_->addItem(QString());
    steering_->addItem(QString());
    retranslations_.push_back([this] {
        steering_->setItemText(0, said(SettingsWords::kSteeringDesktop));
        steering_->setItemText(1, said(SettingsWords::kSteeringSteady));
    });
    others->addRow(rowName(SettingsWords::kSteering), steering_);
    right->addLayout(others);
    right->addWidget(explanation(SettingsWords::kSteeringMeans));
    auto* speedRow = new QFormLayout;
    // The number is kept as data beside the text: a speed of 80 would show as "80 %" and be read
    // back as the int 80, with no parsing.
    for (int percent : kSpeeds)
        speed_->addItem(QStringLiteral("%1 %").arg(percent), percent);
    speedRow->addRow(rowName(SettingsWords::kSpeed), speed_);
    right->addSpacing(12);
    right->addLayout(speedRow);
    right->addWidget(explanation(SettingsWords::kSpeedMeans));
    right->addSpacing(12);
    right->addWidget(pause_);
    right->addWidget(explanation(SettingsWords::kPauseMeans));
    right->addSpacing(12);
    right->addWidget(mute_);
    right->addWidget(explanation(SettingsWords::kMutedMeans));
    right->addSpacing(12);
    right->addWidget(volumes_);
    right->addStretch(1);
    connect(steering_, &QComboBox::currentIndexChanged, this,
            [this](int index) { settings_.steering = index == 1 ? Steering::Steady : Steering::Desktop; });
    connect(speed_, &QComboBox::currentIndexChanged, this,
            [this](int index) { settings_.speed = speed_->itemData(index).toInt(); });
    connect(pause_, &QCheckBox::toggled, this, [this](bool on) { settings_.pauseWhenInactive = on; });
    connect(mute_, &QCheckBox::toggled, this, [this](bool on) { settings_.muted = on; });
    // The window speaks the language chosen at once; leaving without saving
    // takes the one it was opened in back.
    connect(language_, &QComboBox::currentIndexChanged, this, [this](int index) {
        settings_.language = language_->itemData(index).toString().toStdString();
        // showWith sets this box before it shows the window, and that must not switch the
        // language; only a choice made in the open window does.
        if (isVisible())
            chooseLanguage(settings_.language);
    });
    // Cancel and Escape both end in reject(), which emits this signal. accept() does not, so a
    // saved language stays in force.
    connect(this, &QDialog::rejected, this, [this] { chooseLanguage(shownIn_); });

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(save_, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    written(cancel, SettingsWords::kCancel);
    connect(save_, &QPushButton::clicked, this, [this] {
        chosen_(settings_);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    whole->addWidget(buttons);
    // Return presses the button with the focus, as Space does; elsewhere
    // it saves, the default button's frame showing it.
    save_->setDefault(true);
    focusMark_ = new FocusMark(this);
    retranslate();
}

QLabel* SettingsWindow::explanation(const char* source)
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    written(label, source);
    return label;
}

QLabel* SettingsWindow::rowName(const char* source)
{
    auto* label = new QLabel;
    written(label, source);
    return label;
}

void SettingsWindow::say(std::function<QString()> words)
{
    answerWords_ = std::move(words);
    answer_->setText(answerWords_ ? answerWords_() : QString());
}

void SettingsWindow::retranslate()
{
    for (const auto& write : retranslations_)
        write();
    // The parameter takes the function out of answerWords_ before say() stores it back, so moving
    // the member into its own setter loses nothing. The answer is worded anew on the way.
    say(std::move(answerWords_));
    showKeys();
}

void SettingsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SettingsWindow::showWith(const Settings& current, bool resumesGame)
{
    // The whole copy is taken first, because the controls do not fill it all: setting a box to the
    // entry it already shows emits no signal, and volumes_->show() is silent by design. The keys
    // have no control that would write them back either.
    settings_ = current;
    resumesGame_ = resumesGame;
    retranslate();
    awaiting_.reset();
    awaitingButton_.reset();
    say({});
    showKeys();
    shownIn_ = current.language;
    // findData gives -1 for a code that is not in the list, and max turns that into 0, the first
    // entry, instead of an empty box.
    language_->setCurrentIndex(std::max(0, language_->findData(utf8(current.language))));
    steering_->setCurrentIndex(current.steering == Steering::Steady ? 1 : 0);
    speed_->setCurrentIndex(std::max(0, speed_->findData(current.speed)));
    pause_->setChecked(current.pauseWhenInactive);
    mute_->setChecked(current.muted);
    volumes_->show(current.music, current.effects);
    // Over the game, which stands still behind it; the game window takes
    // no keys meanwhile.
    setWindowModality(Qt::WindowModal);
    centreOnParent();
    show();
    raise();
    activateWindow();
    keyButtons_[0]->setFocus();
}

void SettingsWindow::centreOnParent()
{
    const QWidget* over = parentWidget();
    if (!over)
        return;
    // The size must be settled before it is measured, or the middle would be worked out from an
    // old one.
    adjustSize();
    // Before the first show the frame may not be known yet, so the size used is at least that of
    // the window itself.
    QRect place(QPoint(), frameGeometry().size().expandedTo(size()));
    place.moveCenter(over->frameGeometry().center());
    // Whole on the screen, where the game window is at its corner.
    if (const QScreen* screen = over->screen()) {
        const QRect room = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919 a
        // window 720 wide may start at 1920 - 720 = 1200 at most, so 1300 becomes 1200. The outer
        // max wins when the window is wider than the room: its left edge stays visible and the
        // right one runs over.
        place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
        place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
    }
    move(place.topLeft());
}

void SettingsWindow::showKeys()
{
    // Every button gets its plain text first, since the mark for an await is added to the text
    // found there. With one key taken, "A" becomes "A, …"; with none taken, the old keys give way
    // to "…" alone.
    for (KeyAction action : allActions())
        keysButton(action)->setText(keysForPlayer(settings_.keysOf(action)));
    for (PadAction action : allPadActions()) {
        QStringList named;
        for (const std::string& button : settings_.buttonsOf(action))
            named << QString::fromStdString(button);
        padButton(action)->setText(named.join(QStringLiteral(", ")));
    }
    // What is awaited shows as "…", after the key or button taken first.
    const auto awaited = [this](QPushButton* button) {
        button->setText(taken_ ? button->text() + QStringLiteral(", …") : QStringLiteral("…"));
    };
    if (awaiting_)
        awaited(keysButton(*awaiting_));
    if (awaitingButton_)
        awaited(padButton(*awaitingButton_));
}

void SettingsWindow::padButtonPressed(const std::string& name)
{
    // Presses outside an await are ignored, so the pad cannot work the window's other controls
    // from here.
    if (!awaitingButton_)
        return;
    const PadAction action = *awaitingButton_;
    const KeyChosen chosen = chooseButton(settings_, action, taken_, name);
    switch (chosen.is) {
    case KeyChosen::Is::NoKey:
    case KeyChosen::Is::Taken:
        // The function outlives this call and may run again in another language, so it holds its
        // own copies. The await stays open, and another button can be tried at once.
        say([name, other = chosen.takenByPad] {
            return said(SettingsWords::kButtonTaken).arg(QString::fromStdString(name), utf8(padActionText(other)));
        });
        return;
    case KeyChosen::Is::Done:
        awaitingButton_.reset();
        say({});
        break;
    case KeyChosen::Is::OneMore:
        say([action] { return said(SettingsWords::kSecondButton).arg(utf8(padActionText(action))); });
        break;
    }
    showKeys();
}

void SettingsWindow::await(KeyAction action)
{
    awaiting_ = action;
    taken_ = 0;
    // A press of Escape left over from an earlier await must not count in this one.
    escapeDown_ = false;
    say([action] {
        return said(SettingsWords::kKeyAwaited).arg(utf8(actionText(action)));
    });
    showKeys();
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While a key is awaited every key is the player's answer, even those
    // that would press the button or move the focus; so is Escape's release.
    if (awaiting_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        take(*static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            for (KeyAction action : allActions()) {
                // The filter sits on every key button, so the one with the focus tells which
                // action is meant.
                if (watched == keysButton(action)) {
                    backToDefault(action);
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsWindow::backToDefault(KeyAction action)
{
    // When another action holds one of the default keys, the player is told which key and which
    // action, and the buttons are left as they are.
    const KeyChosen chosen = chooseDefaultKeys(settings_, action);
    if (chosen.is == KeyChosen::Is::Taken) {
        say([key = chosen.key, other = chosen.takenBy] {
            return said(SettingsWords::kDefaultKeyTaken).arg(utf8(keyForPlayer(key)), utf8(actionText(other)));
        });
        return;
    }
    say([action] {
        return said(SettingsWords::kOwnKeysBack).arg(utf8(actionText(action)));
    });
    showKeys();
}

void SettingsWindow::keyPressEvent(QKeyEvent* event)
{
    if (awaitingButton_ && event->key() == Qt::Key_Escape) {
        awaitingButton_.reset();
        // An empty Words clears the line: a first button already taken is kept, and only an await
        // that took nothing says that the old ones remain.
        say(taken_ ? Words() : [] { return said(SettingsWords::kButtonKept); });
        showKeys();
        return;
    }
    // Escape held after it was taken as a key must not close the window.
    if (event->key() == Qt::Key_Escape && event->isAutoRepeat())
        return;
    // While the pad's button is awaited only the pad answers: Return saves
    // nothing then.
    if (awaitingButton_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    // Escape leaves without a change, Return saves.
    QDialog::keyPressEvent(event);
}

void SettingsWindow::take(const QKeyEvent& event)
{
    // A tap of Escape stops the await when it is let go; held, the
    // desktop's first repeat makes it the key given.
    if (event.key() == Qt::Key_Escape) {
        // Press and release stop the await. Press and repeat give "Esc" as the key and clear
        // escapeDown_, so further repeats and the final release do nothing, even if a second key
        // is still awaited.
        if (event.type() == QEvent::KeyPress && !event.isAutoRepeat())
            escapeDown_ = true;
        else if (event.type() == QEvent::KeyPress && escapeDown_) {
            escapeDown_ = false;
            takeKey("Esc");
        } else if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat() && escapeDown_) {
            escapeDown_ = false;
            stopAwaiting();
        }
        return;
    }
    // The button's release after the press that started the await, and
    // every other release.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return;
    // A key without a usable name is answered in words and the await goes on.
    const std::optional<std::string> key = keyName(keyEventName(event));
    if (!key) {
        say([] { return said(SettingsWords::kNotAKey); });
        return;
    }
    takeKey(*key);
}

void SettingsWindow::stopAwaiting()
{
    awaiting_.reset();
    say(taken_ ? Words() : [] { return said(SettingsWords::kKeyKept); });
    showKeys();
}

void SettingsWindow::takeKey(const std::string& key)
{
    // awaiting_ must hold an action here; take() is reached only through the event filter, which
    // checks it. The copy is what the later wording captures, since awaiting_ may be reset by
    // then.
    const KeyAction action = *awaiting_;
    const KeyChosen chosen = chooseKey(settings_, action, taken_, key);
    switch (chosen.is) {
    case KeyChosen::Is::NoKey:
        say([] { return said(SettingsWords::kNotAKey); });
        return;
    case KeyChosen::Is::Taken:
        say([key = chosen.key, other = chosen.takenBy] {
            return said(SettingsWords::kKeyTaken).arg(utf8(keyForPlayer(key)), utf8(actionText(other)));
        });
        return;
    // Done ends the await, while OneMore leaves awaiting_ set, so the next press comes here again
    // as the second key.
    case KeyChosen::Is::Done:
        awaiting_.reset();
        say({});
        break;
    case KeyChosen::Is::OneMore:
        say([action] { return said(SettingsWords::kSecondKey).arg(utf8(actionText(action))); });
        break;
    }
    showKeys();
}

} // namespace zardavi
