#include "app/QtShell.h"

#include "game/Unit1.h"

#include "app/AppTitle.h"
#include "app/Display.h"
#include "app/ResultsText.h"
#include "shell/CommandLine.h"
#include "sound/MuteSetting.h"
#include "sound/SoundBank.h"

#include "pad/PadSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace zardavi {

namespace {

// Under the end texts ("Kilépés: \" q \"" stands at 296), in the scene's pixels.
constexpr double kEndLineFromTop = 340;
constexpr const char* kNoVictoryYet = "Még nincs megőrzött győzelem";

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

QtShell::QtShell(SoundSetup sound, QString gamesFolder)
    : output_(kAppTitle, kDesktopFileName)
    , sound_(output_, soundFor, sound.muted)
    , rememberMuteIn_(std::move(sound.rememberIn))
    , session_(GameSession::make({.wallClock = clock_, .counter = counter_, .frontEnd = *this, .failures = failures_, .cues = sound_}))
    , window_(session_->game(), pictures_, *session_)
    , notice_(new Notice(window_.view()))
    , endLine_(new Notice(window_.view(), kEndLineFromTop))
    , kept_(gamesFolder.isEmpty() ? nullptr
                                  : std::make_unique<KeptGames>(gamesFolder.toStdString(), [](const std::string& line) {
                                        std::fprintf(stderr, "zardavi: %s\n", line.c_str());
                                    }))
    , driver_(*session_, failures_)
{
    failures_.setOwner(&window_);
    // Talking to the sound server waits until the first frame is on screen,
    // and so does the pad: no part of the game's start-up waits for it.
    window_.view().setAfterFirstPaint([this] {
        sound_.start();
        form3();
        gamepad_ = std::make_unique<Gamepad>(
            PadControls::Actions{
                .type = [this](char32_t c) { padPressed({}, std::u32string_view(&c, 1)); },
                .pause = [this] { padPressed("P", U"p"); },
                .closeInfo = [this] { form3().Button1Click(); },
            },
            [this] { return padFocus(); }, padOptions());
        gamepad_->start();
    });
    // What a tick changed is painted as soon as the tick is over (at most
    // once a frame), without a wake-up of its own.
    driver_.setAfterTick([this] { window_.view().paintIfDue(); });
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
    return PadControls::Focus::Elsewhere;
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
    notice_->showText(QString::fromUtf8(sound_.muted() ? "Hang: ki" : "Hang: be"));
    if (!rememberMuteIn_.isEmpty())
        saveMuted(rememberMuteIn_, sound_.muted());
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
    std::optional<std::size_t> place;
    if (kept_)
        place = kept_->keep({{gameVersion(), KeptGames::utcNow()}, record});
    if (const QString line = endLineFor(record, place); !line.isEmpty())
        endLine_->showUntilHidden(line);
}

void QtShell::newGameBegun()
{
    endLine_->hide();
}

void QtShell::watchFastestVictory()
{
    const auto path = kept_ ? kept_->fastestReplay() : std::nullopt;
    if (!path) {
        notice_->showText(QString::fromUtf8(kNoVictoryYet));
        return;
    }
    auto read = KeptGames::readReplayFile(*path);
    if (const auto* why = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "zardavi: %s: %s\n", path->c_str(), why->c_str());
        notice_->showText(QString::fromUtf8(kNoVictoryYet));
        return;
    }
    // The game waits, paused, while its best is watched.
    session_->setPaused(true);
    watch_ = std::make_unique<WatchWindow>(std::get<Replay>(std::move(read)), QString::fromStdString(*path), [this] {
        QTimer::singleShot(0, &window_, [this] {
            watch_.reset();
            window_.takeKeyboard();
        });
    });
    watch_->move(window_.pos());
    watch_->show();
    watch_->activateWindow();
    watch_->raise();
}

void QtShell::closeGameWindow()
{
    failures_.closeAll();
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
    if (!form3_)
        form3_ = std::make_unique<TForm3>([this] { infoWindowClosed(); }, &window_);
    return *form3_;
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
