#include "app/QtShell.h"

#include "game/Unit1.h"

#include "windows/AppTitle.h"
#include "desktop/Display.h"
#include "desktop/KeyName.h"
#include "desktop/KeptSettings.h"
#include "windows/NoticeRooms.h"
#include "desktop/Language.h"
#include "records/ResultsText.h"
#include "desktop/SettingsKey.h"
#include "settings/CommandLine.h"
#include "sound/MusicScore.h"
#include "sound/SoundBank.h"

#include "pad/PadSettings.h"
#include "pad/PlayersPadButtons.h"
#include "settings/KeysText.h"
#include "info/MoreKeys.h"
#include "text/Translatable.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace zardavi {

namespace {

constexpr const char* kNoVictoryYet = ZARDAVI_TEXT("QtShell", "Még nincs megőrzött győzelem");

QString noVictoryYet()
{
    return QCoreApplication::translate("QtShell", kNoVictoryYet);
}

// The pictures the first frame needs: those for the screen's density, or
// for the scene fitted to the whole screen when the game starts there.
int startingDensity(bool fullScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    double scale = screen->devicePixelRatio();
    if (fullScreen) {
        const QSize area = screen->geometry().size();
        const QSize scene = SceneView::kSceneRect.size();
        scale *= std::min(area.width() / double(scene.width()), area.height() / double(scene.height()));
    }
    return PictureSet::densityFor(scale);
}

} // namespace

QtShell::QtShell(SoundSetup sound, const Settings& settings, QString gamesFolder)
    : gameClock_(clock_, settings.speed)
    , keyMap_(settings)
    , output_(kAppTitle, kDesktopFileName, loadSystemPulse, musicScore())
    , sound_(output_, soundFor, sound.muted)
    , rememberMuteIn_(std::move(sound.rememberIn))
    , inFile_(settings)
    , session_(GameSession::make({.wallClock = gameClock_, .counter = counter_, .frontEnd = *this, .failures = failures_, .cues = sound_, .keyMap = &keyMap_}))
    , window_(session_->game(), pictures_, *session_)
    , notice_(new Notice(window_.view(), kMomentRoom.room, kMomentRoom.textPixels))
    , endLine_(new Notice(window_.view(), kEndLineRoom.room, kEndLineRoom.textPixels))
    , kept_(gamesFolder.isEmpty() ? nullptr
                                  : std::make_unique<KeptGames>(gamesFolder.toStdString(), settings.speed,
                                                                [](const std::string& line) {
                                                                    std::fprintf(stderr, "zardavi: %s\n", line.c_str());
                                                                }))
    , driver_(*session_, failures_)
    , pauseWhenAway_([this] { session_->setPaused(true); }, settings.pauseWhenInactive)
    , steadySteering_(new SteadySteeringFilter(window_, *session_, keyMap_, gameClock_, clock_,
                                               [this] { window_.view().paintIfDue(); }))
    , speedNote_(new SpeedNote(window_.view()))
{
    sound_.setVolumes({settings.music, settings.effects});
    frames_ = WaylandFrames::take(window_);
    if (frames_)
        window_.view().setPresenter([frames = frames_.get()](const QRegion& changed) { frames->present(changed); });
    steadySteering_->setSteering(settings.steering);
    new SettingsKey(window_, keyMap_, [this] { showSettings(); });
    failures_.setOwner(&window_);
    driver_.sleepOn(&gameClock_);
    // Talking to the sound server waits until the first frame is on screen,
    // and so does the pad: no part of the game's start-up waits for it.
    window_.view().setAfterFirstPaint([this] {
        // The frame's last requests go to the X server before this work,
        // not when the event loop next waits, after it.
        sendDisplayRequests();
        sound_.start();
        gamepad_ = std::make_unique<Gamepad>(
            PadControls::Actions{
                .type = [this](char32_t c) { padPressed({}, std::u32string_view(&c, 1)); },
                .pause = [this] { padPressed("P", U"p"); },
                .closeInfo = [this] {
                    if (form3_)
                        form3_->Button1Click();
                },
                .openSettings = [this] { showSettings(); },
                .moveInSettings = [this](PadControls::Move move) { padMoveInSettings(move); },
                .buttonInSettings = [this](const char* name) { return padButtonInSettings(name); },
            },
            [this] { return padFocus(); }, padOptions());
        gamepad_->setButtons(padButtonsFor(keyMap_.settings()));
        gamepad_->start();
    });
    // What a tick changed is painted as soon as the tick is over (at most
    // once a frame), without a wake-up of its own.
    driver_.setAfterTick([this] {
        speedNote_->gameRuns(session_->game().Timer3.enabled());
        window_.view().paintIfDue();
    });
}

void QtShell::padPressed(std::string_view key, std::u32string_view text)
{
    // The pad's buttons are the keyboard's: while paused, its steering and
    // launching are dropped as the keys' are. The pad repeats by itself.
    session_->keyPressed(key, false, text);
    window_.view().paintIfDue();
}

PadControls::Focus QtShell::padFocus() const
{
    // The window with the keyboard: Qt counts the game window as active
    // while the information window, its dialog, has it.
    const QWindow* focus = QGuiApplication::focusWindow();
    if (closed() || !focus)
        return PadControls::Focus::Elsewhere;
    if (focus == window_.windowHandle())
        return PadControls::Focus::GameWindow;
    if (form3_ && focus == form3_->windowHandle())
        return PadControls::Focus::InfoWindow;
    if (settingsWindow_ && focus == settingsWindow_->windowHandle())
        return PadControls::Focus::SettingsWindow;
    return PadControls::Focus::Elsewhere;
}

bool QtShell::padButtonInSettings(const char* name)
{
    if (!settingsWindow_ || !settingsWindow_->awaitingButton())
        return false;
    settingsWindow_->padButtonPressed(name);
    return true;
}

void QtShell::padMoveInSettings(PadControls::Move move)
{
    // As the keyboard moves there: the pad's press is a key's press and
    // release on the control that has the focus.
    static constexpr std::pair<Qt::Key, Qt::KeyboardModifiers> kKeys[] = {
        {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::NoModifier},   {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},      {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
    };
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // A key awaited is the keyboard's to give; the pad can only stop
    // awaiting it, else its Space would be taken for the key.
    if (settingsWindow_ && settingsWindow_->awaitingKey() && move != PadControls::Move::Leave)
        return;
    auto [key, modifiers] = kKeys[static_cast<int>(move)];
    if (auto* choice = qobject_cast<QComboBox*>(focus)) {
        // A choice steps along its options with the arrows up and down: it
        // takes no notice of left and right. Pressed, it steps on, round,
        // as on the page: Space would open its list, a window of its own
        // that the pad does not reach.
        if (move == PadControls::Move::Press && choice->count() > 0) {
            choice->setCurrentIndex((choice->currentIndex() + 1) % choice->count());
            return;
        }
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            key = key == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down;
    }
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(focus, &press);
    // The press may have moved the focus or closed the window.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(now, &release);
    }
}

void QtShell::start(bool fullScreen)
{
    if (fullScreen)
        window_.fullScreen().enter();
    window_.show();
    // The window is mapped while the pictures are decoded; its first frame
    // is painted once they are.
    sendDisplayRequests();
    pictures_.decode(startingDensity(fullScreen));
    window_.takeIcon(pictures_);
}

void QtShell::infoWindowClosed()
{
    if (closed())
        return;
    window_.takeKeyboard();
    session_->infoWindowClosed();
}

void QtShell::toggleMute()
{
    sound_.setMuted(!sound_.muted());
    notice_->showText([muted = sound_.muted()] {
        return muted ? QCoreApplication::translate("QtShell", "Hang: ki")
                     : QCoreApplication::translate("QtShell", "Hang: be");
    });
    if (!rememberMuteIn_.isEmpty() && keepMuted(rememberMuteIn_, sound_.muted()))
        inFile_.muted = sound_.muted();
}

void QtShell::pausedChanged(bool paused)
{
    window_.showPaused(paused);
    // A paused game is a silent one: what was sounding stops with it.
    sound_.setSilenced(paused);
}

QtShell::~QtShell() = default;

void QtShell::gameRecorded(const GameRecord& record)
{
    speedNote_->gameRecorded(record, gameClock_.percent());
    std::optional<std::size_t> place;
    if (kept_)
        place = kept_->keep({{gameVersion(), KeptGames::utcNow()}, record});
    if (!endLineFor(record, place).empty())
        endLine_->showUntilHidden([outcome = record.outcome, duration = record.duration, place] {
            return QString::fromStdString(endLineFor(outcome, duration, place));
        });
}

void QtShell::newGameBegun()
{
    endLine_->hide();
    sound_.newGame();
}

void QtShell::watchFastestVictory()
{
    const auto path = kept_ ? kept_->fastestReplay() : std::nullopt;
    if (!path) {
        notice_->showText(noVictoryYet);
        return;
    }
    auto read = KeptGames::readReplayFile(*path);
    if (const auto* why = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "zardavi: %s: %s\n", path->c_str(), why->c_str());
        notice_->showText(noVictoryYet);
        return;
    }
    // The game waits, paused, while its best is watched, to the music.
    session_->setPaused(true);
    sound_.watchBegun();
    watch_ = std::make_unique<WatchWindow>(
        std::get<Replay>(std::move(read)), QString::fromStdString(*path),
        [this] {
            sound_.watchEnded();
            QTimer::singleShot(0, &window_, [this] {
                watch_.reset();
                if (!closed())
                    window_.takeKeyboard();
            });
        },
        nullptr,
        // The player's quit key on it quits the game, as on the game window,
        // through the desktop's close, which acts as q does: the game, paused,
        // is counted as any game quit is.
        [this](const QKeyEvent& key) {
            if (keyMap_.actionOf(keyEventName(key)) != KeyAction::Quit)
                return false;
            window_.close();
            return true;
        },
        WatchMusic{[this](bool held) { sound_.watchPaused(held); }, [this](Cue cue) { sound_.watchCue(cue); }});
    watch_->move(window_.pos());
    watch_->show();
    watch_->activateWindow();
    watch_->raise();
}

void QtShell::closeGameWindow()
{
    failures_.closeAll();
    if (watch_)
        watch_->close();
    window_.hide();
    QCoreApplication::exit(0);
}

void QtShell::showInfoWindow()
{
    form3().setBestResults(resultsLines(kept_ ? kept_->results() : Results{}));
    form3().showOn(window_.screen());
}

TForm3& QtShell::form3()
{
    if (!form3_) {
        form3_ = std::make_unique<TForm3>([this] { infoWindowClosed(); }, &window_);
        // The settings key opens the settings over it too, as the pad's
        // Start does there; its own button keeps Space and Return.
        new SettingsKey(*form3_, keyMap_, [this] { showSettings(); });
        showKeysInForce();
    }
    return *form3_;
}

SettingsWindow& QtShell::settingsWindow()
{
    if (!settingsWindow_) {
        settingsWindow_ = std::make_unique<SettingsWindow>(
            [this](const Settings& s) { applySettings(s, settingsToKeep(s, shownInSettings_, inFile_)); }, &window_);
        QObject::connect(settingsWindow_.get(), &QDialog::finished, &window_, [this] { settingsClosed(); });
    }
    return *settingsWindow_;
}

void QtShell::showSettings()
{
    if (closed())
        return;
    Settings current = keyMap_.settings();
    current.muted = sound_.muted();
    // The language in force, which --language may have chosen for this run.
    current.language = chosenLanguage().toStdString();
    shownInSettings_ = current;
    // A game stands still while its settings are chosen, through the pause
    // p makes, so that the record holds it as one; one paused already stays
    // paused after.
    if (!settingsWindow().isVisible() && !session_->paused()) {
        pausedForSettings_ = true;
        session_->setPaused(true);
    }
    settingsWindow().showWith(current, pausedForSettings_);
}

void QtShell::settingsClosed()
{
    if (closed())
        return;
    // Back to the game as it was: nothing is set up again.
    if (pausedForSettings_) {
        pausedForSettings_ = false;
        session_->setPaused(false);
    }
    // To the window it was opened from: the information window, if it is
    // still up, else the game.
    if (form3_ && form3_->isVisible())
        form3_->activateWindow();
    else
        window_.takeKeyboard();
}

void QtShell::applySettings(const Settings& settings)
{
    applySettings(settings, settings);
}

void QtShell::applySettings(const Settings& settings, const Settings& toKeep)
{
    // First, so that what is written below is in the language chosen.
    chooseLanguage(settings.language);
    keyMap_.choose(settings);
    if (settings.speed != gameClock_.percent()) {
        gameClock_.setPercent(settings.speed);
        driver_.paceChanged();
    }
    steadySteering_->setSteering(settings.steering);
    if (gamepad_)
        gamepad_->setButtons(padButtonsFor(settings));
    pauseWhenAway_.setWanted(settings.pauseWhenInactive);
    sound_.setMuted(settings.muted);
    sound_.setVolumes({settings.music, settings.effects});
    if (form3_) {
        showKeysInForce();
        if (form3_->isVisible())
            form3_->setBestResults(resultsLines(kept_ ? kept_->results() : Results{}));
    }
    if (!rememberMuteIn_.isEmpty() && keepSettings(rememberMuteIn_, toKeep))
        inFile_ = toKeep;
}

void QtShell::showKeysInForce()
{
    QStringList own;
    for (const std::string& line : ownKeyLines(keyMap_.settings()))
        own << QString::fromStdString(line);
    form3().moreKeys()->setOwnKeys(own);
}

void QtShell::resizeGameWindow(int width, int height)
{
    window_.fullScreen().setWindowedSize(QSize(width, height));
}

void QtShell::toggleFullScreen()
{
    window_.fullScreen().toggle();
}

void QtShell::leaveFullScreen()
{
    window_.fullScreen().leave();
}

} // namespace zardavi
