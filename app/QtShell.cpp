#include "app/QtShell.h"

#include "app/AppTitle.h"
#include "app/Display.h"
#include "sound/MuteSetting.h"
#include "sound/SoundBank.h"

#include "pad/PadSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace zardavi {

namespace {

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

QtShell::QtShell(SoundSetup sound)
    : output_(kAppTitle, kDesktopFileName)
    , sound_(output_, soundFor, sound.muted)
    , rememberMuteIn_(std::move(sound.rememberIn))
    , activation_([this] { handle([this] { form1_.FormActivate(); }); })
    , window_(form1_, pictures_, activation_,
              {[this](std::string_view key, bool autoRepeat, std::u32string_view text) {
                   keys_.press(key, autoRepeat, text);
               },
               [this](std::u32string_view text) { keys_.type(text); }, [this] { closeGameWindow(); },
               [this] { timers_.deliverHeldBack(); }})
    , keys_(time_, timers_,
            {[this](char32_t c) { handle([&] { form1_.FormKeyPress(c); }); }, [this] { newGame(); },
             [this] { window_.fullScreen().toggle(); }, [this] { window_.fullScreen().leave(); },
             [this] { toggleMute(); }})
    , notice_(new Notice(window_.view()))
{
    keys_.onPausedChanged([this](bool paused) {
        window_.showPaused(paused);
        // A paused game is a silent one: what was sounding stops with it.
        sound_.setSilenced(paused);
    });
    failures_.setOwner(&window_);
    // Talking to the sound server waits until the first frame is on screen,
    // and so does the pad: no part of the game's start-up waits for it.
    window_.view().setAfterFirstPaint([this] {
        sound_.start();
        form3();
        gamepad_ = std::make_unique<Gamepad>(
            PadControls::Actions{[this](char32_t c) { padPressed({}, std::u32string_view(&c, 1)); },
                                 [this] { padPressed("P", U"p"); }, [this] { form3().Button1Click(); }},
            [this] { return padFocus(); }, padOptions());
        gamepad_->start();
    });
    // What a tick changed is painted as soon as the tick is over (at most
    // once a frame), without a wake-up of its own.
    driver_.setAfterTick([this] { window_.view().paintIfDue(); });
}

void QtShell::handle(const std::function<void()>& handler)
{
    // The game sees the ticks held back before this event first, as if each
    // had come on time; what the event changes may make ticks seen again.
    timers_.deliverHeldBack();
    runGuarded(failures_, handler);
    timers_.scheduleMayHaveChanged();
}

void QtShell::padPressed(std::string_view key, std::u32string_view text)
{
    // The pad's buttons are the keyboard's: while paused, its steering and
    // launching are dropped as the keys' are. The pad repeats by itself.
    keys_.press(key, false, text);
    window_.view().paintIfDue();
}

PadControls::Focus QtShell::padFocus() const
{
    // The window with the keyboard: Qt counts the game window as active
    // while the information window, its dialog, has it.
    const QWindow* focus = QGuiApplication::focusWindow();
    if (closed_ || !focus)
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
    if (closed_)
        return;
    window_.takeKeyboard();
    activation_.infoWindowClosed();
}

void QtShell::newGame()
{
    // The information window keeps its own keys: F2 starts nothing while it
    // is shown, even should the game window hear of it.
    if (closed_ || (form3_ && form3_->isVisible()))
        return;
    handle([this] { form1_.NewGame(); });
}

void QtShell::toggleMute()
{
    sound_.setMuted(!sound_.muted());
    notice_->showText(QString::fromUtf8(sound_.muted() ? "Hang: ki" : "Hang: be"));
    if (!rememberMuteIn_.isEmpty())
        saveMuted(rememberMuteIn_, sound_.muted());
}

void QtShell::closeGameWindow()
{
    if (closed_)
        return;
    closed_ = true;
    // Nothing ticks after the close, not even a tick already due.
    timers_.shutDown();
    failures_.closeAll();
    window_.hide();
    QCoreApplication::exit(0);
}

void QtShell::showInfoWindow()
{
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

} // namespace zardavi
