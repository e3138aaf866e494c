/*
 * Plays a recorded game back in real time, driven by a single-shot timer. playDue() plays up to
 * watched(), paints, then either puts up a closing banner or sets the timer again, so playback
 * goes on only as long as each turn arranges the next. Pausing stops the timer and freezes
 * watched(); resuming starts the chain again through playDue().
 */
#include "app/WatchWindow.h"

#include <QCoreApplication>

#include "app/AppTitle.h"
#include "game/Unit1.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include <cstdio>

namespace zardavi {

namespace {

// Where the banner stands: under the city's skyline, clear of the labels.
constexpr double kBannerFromTop = 730;

} // namespace

WatchWindow::WatchWindow(Replay replay, QString name, std::function<void()> closed, QWidget* parent,
                         WatchMusic music)
    // Placed and framed as the game window is: a replay looks like the game
    // it shows.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , replay_(std::move(replay))
    , name_(std::move(name))
    , closed_(std::move(closed))
    , music_(std::move(music))
    , playback_(std::make_unique<Playback>(replay_.record, static_cast<FrontEnd&>(static_cast<SilentFrontEnd&>(*this)),
                                           static_cast<FailureSink&>(*this), static_cast<CueSink&>(*this)))
    , view_(new SceneView(playback_->session().game(), pictures_, this))
    , pause_(new PauseOverlay(*view_))
    , banner_(new Notice(*view_, kBannerFromTop))
{
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(SceneView::kSceneRect.size());
    move(0, 0);
    view_->setGeometry(rect());
    pause_->hide();
    banner_->showUntilHidden([] { return QCoreApplication::translate("WatchWindow", kBanner); });
    next_.setSingleShot(true);
    next_.setTimerType(Qt::PreciseTimer);
    connect(&next_, &QTimer::timeout, this, [this] { playDue(); });
    // Must run before the first playDue(), which reads this clock through watched().
    clock_.start();
    playDue();
}

WatchWindow::~WatchWindow() = default;

Micros WatchWindow::watched() const
{
    // Time banked at earlier pauses plus, unless paused, the clock's nanoseconds as microseconds:
    // 2000000 banked and 500000000 ns running give 2500000.
    return watchedBefore_ + (paused_ ? 0 : clock_.nsecsElapsed() / 1000);
}

void WatchWindow::playDue()
{
    playback_->playUntil(watched());
    view_->paintIfDue();
    if (playback_->departure()) {
        std::fprintf(stderr, "zardavi: %s: %s\n", name_.toLocal8Bit().constData(), playback_->departure()->c_str());
        banner_->showUntilHidden([] { return QCoreApplication::translate("WatchWindow", kDeparted); });
        return;
    }
    if (playback_->over()) {
        banner_->showUntilHidden([] { return QCoreApplication::translate("WatchWindow", kOver); });
        return;
    }
    if (!paused_) {
        const Micros wait = playback_->nextAt() - watched();
        // Rounded up to whole milliseconds, as waking early would find nothing due: 1 µs waits 1
        // ms, 2000 µs wait 2 ms. A moment already past waits 0.
        next_.start(static_cast<int>(std::max<Micros>(0, (wait + 999) / 1000)));
    }
}

void WatchWindow::setPaused(bool paused)
{
    if (paused == paused_ || over())
        return;
    if (paused) {
        // Banked while paused_ is still false: afterwards watched() leaves the clock out, and the
        // stretch since it last started would be lost.
        watchedBefore_ = watched();
        paused_ = true;
        next_.stop();
    } else {
        paused_ = false;
        // Counts from zero again, since the time before the pause is already in watchedBefore_.
        clock_.restart();
        playDue();
    }
    showPaused();
}

void WatchWindow::pausedChanged(bool paused)
{
    gamePaused_ = paused;
    showPaused();
}

void WatchWindow::showPaused()
{
    // Either pause is enough to show the overlay. One inside the recorded game sets only
    // gamePaused_, so the clock and timer run on and the replay can reach its end.
    pause_->setVisible(paused_ || gamePaused_);
    music_.held(paused_ || gamePaused_);
}

void WatchWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_P:
        setPaused(!paused_);
        break;
    case Qt::Key_Q:
    case Qt::Key_Escape:
        close();
        break;
    default:
        // The player's keys do not steer a replay.
        break;
    }
}

void WatchWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager nobody else hands it the keyboard.
    activateWindow();
    raise();
}

bool WatchWindow::focusNextPrevChild(bool)
{
    // Keeps Tab from moving the focus away from this window, which reads the keys.
    return false;
}

void WatchWindow::closeEvent(QCloseEvent* event)
{
    next_.stop();
    event->accept();
    if (closed_)
        closed_();
}

void WatchWindow::report(const std::string& text)
{
    if (failed_)
        return;
    failed_ = true;
    std::fprintf(stderr, "zardavi: %s: %s\n", name_.toLocal8Bit().constData(), text.c_str());
}

} // namespace zardavi
