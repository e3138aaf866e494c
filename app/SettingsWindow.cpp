/*
 * Edits a working copy of the settings in a dialog and hands it to the callback only when the save
 * button is clicked. showWith loads the copy and the controls; from then on the controls write
 * their changes into it through their signals. Keys and pad buttons are assigned in two steps: a
 * click starts waiting for an action, then the next key comes in through the event filter, or the
 * next pad button through padButtonPressed. Both kinds share one count of the presses accepted so
 * far, which decides whether a press replaces the old assignment or adds to it. After each change
 * to an assignment showKeys rewrites the button texts from the copy.
 */
#include "app/SettingsWindow.h"

#include "app/KeyName.h"
#include "shell/KeyNames.h"
#include "shell/KeysText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zardavi {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The label has no parent yet; the layout it is added to gives it one, which then deletes it.
QLabel* explanation(const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(true);
    return label;
}

QString keysForPlayer(const std::vector<std::string>& keys)
{
    QStringList named;
    for (const std::string& key : keys)
        named << utf8(keyForPlayer(key));
    return named.join(QStringLiteral(", "));
}

} // namespace

// The controls are made without a parent and become the dialog's children once their layouts hang
// under the outermost one, so the dialog deletes them.
SettingsWindow::SettingsWindow(std::function<void(const Settings&)> chosen, QWidget* parent)
    : QDialog(parent)
    , chosen_(std::move(chosen))
    , steering_(new QComboBox)
    , speed_(new QComboBox)
    , pause_(new QCheckBox(QString::fromUtf8("Szünet, ha másik program kapja a billentyűzetet")))
    , mute_(new QCheckBox(QString::fromUtf8("Hang kikapcsolva")))
    , defaultKeys_(new QPushButton(QString::fromUtf8("Alapértelmezett billentyűk")))
    , save_(new QPushButton(QString::fromUtf8("Mentés")))
    , answer_(new QLabel)
{
    setWindowTitle(QString::fromUtf8(kTitle));
    setMinimumWidth(720);
    // The keys on the left, the rest on the right, the buttons under both:
    // all of it fits a screen of the game's size.
    auto* whole = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    whole->addLayout(columns);
    auto* layout = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(layout, 1);
    columns->addSpacing(24);
    columns->addLayout(right, 1);

    layout->addWidget(explanation("A billentyűk: nyomd meg egy művelet gombját, majd azt a billentyűt "
                                  "(vagy kettőt egymás után), amellyel ezentúl azt szeretnéd tenni. "
                                  "Esc: egy billentyű elég, vagy mégse."));
    auto* keys = new QFormLayout;
    for (KeyAction action : allActions()) {
        auto* button = new QPushButton;
        button->setAutoDefault(false);
        // The filter sees a key before the button does. It works because the button clicked keeps
        // the keyboard focus while its action waits for a key.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, action] { await(action); });
        // Stored by the action's numeric value, whatever order the rows are laid out in.
        keyButtons_[static_cast<std::size_t>(action)] = button;
        keys->addRow(utf8(actionText(action)), button);
    }
    layout->addLayout(keys);
    layout->addWidget(explanation("A játékvezérlő gombjai: nyomd meg egy művelet gombját, majd a játékvezérlőn "
                                  "azt a gombot (vagy kettőt); ugyanaz a gomb újra: egy elég."));
    auto* pad = new QFormLayout;
    for (PadAction action : allPadActions()) {
        auto* button = new QPushButton;
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, action] {
            // Waiting for a pad button ends any wait for a key; otherwise the event filter would
            // go on taking keys. The count restarts so that the next button replaces the old ones.
            awaiting_.reset();
            awaitingButton_ = action;
            taken_ = 0;
            answer_->setText(QString::fromUtf8("%1: nyomd meg a játékvezérlő új gombját (Esc: mégse).")
                                 .arg(utf8(padActionText(action))));
            showKeys();
        });
        padButtons_[static_cast<std::size_t>(action)] = button;
        pad->addRow(QString::fromUtf8("Játékvezérlő: %1").arg(utf8(padActionText(action))), button);
    }
    layout->addLayout(pad);
    defaultKeys_->setAutoDefault(false);
    // Changes the assignments in the working copy alone: steering, speed, pause and mute stay as
    // they are, and cancelling still undoes it. Any wait ends too, or the next press would
    // overwrite a default just restored.
    connect(defaultKeys_, &QPushButton::clicked, this, [this] {
        for (KeyAction action : allActions())
            settings_.keysOf(action) = defaultKeys(action);
        for (PadAction action : allPadActions())
            settings_.buttonsOf(action) = defaultPadButtons(action);
        awaiting_.reset();
        awaitingButton_.reset();
        answer_->setText(QString::fromUtf8("Újra a játék eredeti billentyűi."));
        showKeys();
    });
    layout->addWidget(defaultKeys_);
    answer_->setWordWrap(true);
    layout->addWidget(answer_);

    auto* others = new QFormLayout;
    steering_->addItem(QString::fromUtf8("az asztal ismétlése"));
    steering_->addItem(QString::fromUtf8("egyenletes"));
    others->addRow(QString::fromUtf8("Kormányzás"), steering_);
    right->addLayout(others);
    right->addWidget(explanation("Az asztal ismétlése: a lenyomva tartott billentyű egyet lép, kis szünet "
                                 "után ismétel. Egyenletes: azonnal és egyenletesen lép, amíg lenyomva "
                                 "tartod, és két billentyű együtt átlósan visz."));
    auto* speedRow = new QFormLayout;
    // Each entry carries its percentage as data, so the handler and showWith work with the speed
    // itself and not with its position in the list.
    for (int percent : kSpeeds)
        speed_->addItem(QStringLiteral("%1 %").arg(percent), percent);
    speedRow->addRow(QString::fromUtf8("Sebesség"), speed_);
    right->addSpacing(12);
    right->addLayout(speedRow);
    right->addWidget(explanation("Lassabban jár a játék minden órája: ugyanaz a játék, lassítva."));
    right->addSpacing(12);
    right->addWidget(pause_);
    right->addWidget(explanation("Ha másik programra váltasz, a játék megáll, és a p-ig áll."));
    right->addSpacing(12);
    right->addWidget(mute_);
    right->addWidget(explanation("A játék hangjai némák; az m billentyű is ki- és bekapcsolja."));
    right->addStretch(1);
    // Connected after the lists are filled: the first item added to an empty combo box already
    // changes its index and would call the handler.
    connect(steering_, &QComboBox::currentIndexChanged, this,
            [this](int index) { settings_.steering = index == 1 ? Steering::Steady : Steering::Desktop; });
    connect(speed_, &QComboBox::currentIndexChanged, this,
            [this](int index) { settings_.speed = speed_->itemData(index).toInt(); });
    connect(pause_, &QCheckBox::toggled, this, [this](bool on) { settings_.pauseWhenInactive = on; });
    connect(mute_, &QCheckBox::toggled, this, [this](bool on) { settings_.muted = on; });

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(save_, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString::fromUtf8("Mégse"), QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    save_->setAutoDefault(false);
    // The callback runs before accept(), so the new settings have been handed over by the time the
    // dialog reports that it has finished.
    connect(save_, &QPushButton::clicked, this, [this] {
        chosen_(settings_);
        accept();
    });
    // Leaves without calling the callback. The edited copy is simply dropped, as the next showWith
    // overwrites it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    whole->addWidget(buttons);
}

// The same window can be shown many times, so whatever an earlier showing left behind, such as a
// wait or a message, is cleared first. The copy is set before the controls, because changing a
// control runs its handler, which writes into that copy.
void SettingsWindow::showWith(const Settings& current)
{
    settings_ = current;
    awaiting_.reset();
    awaitingButton_.reset();
    answer_->clear();
    showKeys();
    steering_->setCurrentIndex(current.steering == Steering::Steady ? 1 : 0);
    // findData gives -1 for a speed that is not in the list; the first entry is then selected.
    speed_->setCurrentIndex(std::max(0, speed_->findData(current.speed)));
    pause_->setChecked(current.pauseWhenInactive);
    mute_->setChecked(current.muted);
    // Over the game, which runs on behind it; the game window takes no
    // keys meanwhile.
    setWindowModality(Qt::WindowModal);
    show();
    raise();
    activateWindow();
    keyButtons_[0]->setFocus();
}

void SettingsWindow::showKeys()
{
    for (KeyAction action : allActions())
        keysButton(action)->setText(keysForPlayer(settings_.keysOf(action)));
    for (PadAction action : allPadActions()) {
        QStringList named;
        for (const std::string& button : settings_.buttonsOf(action))
            named << QString::fromStdString(button);
        padButton(action)->setText(named.join(QStringLiteral(", ")));
    }
    // Comes after the loops, which would otherwise write the old names over the dots that mark the
    // awaited button.
    if (awaiting_)
        keysButton(*awaiting_)->setText(QString::fromUtf8("…"));
    if (awaitingButton_)
        padButton(*awaitingButton_)->setText(QString::fromUtf8("…"));
}

// Does nothing unless a pad button is awaited. Say the action has x and y: pressing z leaves just
// z, pressing w next adds it, while z a second time ends the wait with z alone.
void SettingsWindow::padButtonPressed(const std::string& name)
{
    if (!awaitingButton_)
        return;
    const PadAction action = *awaitingButton_;
    auto& buttons = settings_.buttonsOf(action);
    // The same button again: one is enough.
    if (taken_ > 0 && buttons.front() == name) {
        awaitingButton_.reset();
        answer_->clear();
        showKeys();
        return;
    }
    // A button may serve one action only. On the first press the action's own buttons are not
    // checked, since they are about to be replaced, so one of them can be chosen again. A refusal
    // leaves the wait and the count as they were, and the player can try another.
    for (PadAction other : allPadActions()) {
        const auto& theirs = settings_.buttonsOf(other);
        if ((other != action || taken_ > 0) && std::find(theirs.begin(), theirs.end(), name) != theirs.end()) {
            answer_->setText(QString::fromUtf8("A(z) %1 gomb már foglalt: %2. Nyomj meg egy másikat.")
                                 .arg(QString::fromStdString(name), utf8(padActionText(other))));
            return;
        }
    }
    // The first press drops the whole old list, including a former second button; later presses
    // append.
    if (taken_ == 0)
        buttons = {name};
    else
        buttons.push_back(name);
    ++taken_;
    // At the limit the wait ends by itself; below it the window goes on waiting for one more.
    if (taken_ == static_cast<int>(kKeysPerAction)) {
        awaitingButton_.reset();
        answer_->clear();
    } else {
        answer_->setText(QString::fromUtf8("%1: a második gomb is, vagy ugyanaz újra, ha egy elég.")
                             .arg(utf8(padActionText(action))));
    }
    showKeys();
}

// Clicking another action while one is waiting moves the wait there. A key already accepted for
// the earlier action stays in the working copy.
void SettingsWindow::await(KeyAction action)
{
    awaiting_ = action;
    taken_ = 0;
    answer_->setText(QString::fromUtf8("%1: nyomd meg az új billentyűt (Esc: mégse).").arg(utf8(actionText(action))));
    showKeys();
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While a key is awaited every key is the player's answer, even those
    // that would press the button or move the focus.
    if (awaiting_ && event->type() == QEvent::KeyPress) {
        // take() reads the awaited action without checking it, so it may be called only while one
        // is set, as the condition here ensures.
        take(*static_cast<QKeyEvent*>(event));
        return true;
    }
    // The button's release after the press that started the await.
    if (awaiting_ && event->type() == QEvent::KeyRelease)
        return true;
    return QDialog::eventFilter(watched, event);
}

void SettingsWindow::keyPressEvent(QKeyEvent* event)
{
    // Must come before the base class, for which Escape means closing the dialog. Here it ends
    // just the wait: with nothing taken the old buttons remain, and with one taken that one stands
    // alone.
    if (awaitingButton_ && event->key() == Qt::Key_Escape) {
        awaitingButton_.reset();
        answer_->setText(taken_ ? QString() : QString::fromUtf8("Maradt a régi gomb."));
        showKeys();
        return;
    }
    // Escape leaves without a change; Return saves only on its button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog would answer Return by clicking its default button, so the event does not reach
        // it.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SettingsWindow::take(const QKeyEvent& event)
{
    // A key held down keeps sending presses; without this the key just accepted would at once
    // count as the second answer and be refused as taken.
    if (event.isAutoRepeat())
        return;
    const KeyAction action = *awaiting_;
    // Tested before the key is looked up, so Escape can never be assigned here. After one accepted
    // key it means that one is enough, and the new key stays.
    if (event.key() == Qt::Key_Escape) {
        awaiting_.reset();
        answer_->setText(taken_ ? QString() : QString::fromUtf8("Maradt a régi billentyű."));
        showKeys();
        return;
    }
    // A key without a name cannot be stored; the wait goes on with the count unchanged.
    const std::optional<std::string> key = keyName(keyEventName(event));
    if (!key) {
        answer_->setText(QString::fromUtf8("Ez a billentyű nem választható; nyomj meg egy másikat."));
        return;
    }
    for (KeyAction other : allActions()) {
        const auto& keys = settings_.keysOf(other);
        // The action's own keys count as taken only from the second press on. With x and y
        // assigned, y is accepted as the first key and replaces both, but y again is refused as
        // the second.
        const bool mine = other == action && taken_ > 0;
        if ((other != action || mine) && std::find(keys.begin(), keys.end(), *key) != keys.end()) {
            answer_->setText(QString::fromUtf8("A(z) %1 már foglalt: %2. Nyomj meg egy másikat.")
                                 .arg(utf8(keyForPlayer(*key)), utf8(actionText(other))));
            return;
        }
    }
    auto& keys = settings_.keysOf(action);
    // The first key replaces the old list, the next one is appended. The checks above come first,
    // so a refused key leaves the old assignment untouched.
    if (taken_ == 0)
        keys = {*key};
    else
        keys.push_back(*key);
    ++taken_;
    if (taken_ == static_cast<int>(kKeysPerAction)) {
        awaiting_.reset();
        answer_->clear();
    } else {
        answer_->setText(QString::fromUtf8("%1: nyomd meg a második billentyűt is, vagy Esc, ha egy elég.")
                             .arg(utf8(actionText(action))));
    }
    showKeys();
}

} // namespace zardavi
