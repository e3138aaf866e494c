#include "windows/WatchWindow.h"

#include <QCoreApplication>

#include "windows/AppTitle.h"
#include "desktop/KeyName.h"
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
                         Quits quits, WatchMusic music)
    // Placed and framed as the game window is: a replay looks like the game
    // it shows.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , replay_(std::move(replay))
    , name_(std::move(name))
    , closed_(std::move(closed))
    , quits_(std::move(quits))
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
    banner_->showUntilHidden([] { return QCoreApplication::translate("WatchWindow", kWatchBanner); });
    next_.setSingleShot(true);
    next_.setTimerType(Qt::PreciseTimer);
    connect(&next_, &QTimer::timeout, this, [this] { playDue(); });
    clock_.start();
    playDue();
}

WatchWindow::~WatchWindow()
{
    // The view watches the played-back game's scene: it goes first, while
    // the playback that owns the scene is still there (the members go
    // before the widget's children would).
    delete view_;
}

Micros WatchWindow::watched() const
{
    return watchedBefore_ + (paused_ ? 0 : clock_.nsecsElapsed() / 1000);
}

void WatchWindow::playDue()
{
    playback_->playUntil(watched());
    view_->paintIfDue();
    if (playback_->departure()) {
        std::fprintf(stderr, "zardavi: %s: %s\n", name_.toLocal8Bit().constData(), playback_->departure()->c_str());
        banner_->showUntilHidden([] { return QCoreApplication::translate("WatchWindow", kWatchDeparted); });
        return;
    }
    if (playback_->over()) {
        banner_->showUntilHidden([] { return QCoreApplication::translate("WatchWindow", kWatchOver); });
        return;
    }
    if (!paused_) {
        const Micros wait = playback_->nextAt() - watched();
        next_.start(static_cast<int>(std::max<Micros>(0, (wait + 999) / 1000)));
    }
}

void WatchWindow::setPaused(bool paused)
{
    if (paused == paused_ || over())
        return;
    if (paused) {
        watchedBefore_ = watched();
        paused_ = true;
        next_.stop();
    } else {
        paused_ = false;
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
    pause_->setVisible(paused_ || gamePaused_);
    music_.held(paused_ || gamePaused_);
}

void WatchWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const WatchKey watchKey = watchKeyOf(bareKeyName(*event), event->isAutoRepeat());
    if (watchKey == WatchKey::Pause) {
        setPaused(!paused_);
        return;
    }
    // The player's quit key quits the game here too; Escape always leaves
    // the replay, and so does q where quitting is another key. The player's
    // other keys do not steer a replay.
    if (event->key() != Qt::Key_Escape && !event->isAutoRepeat() && quits_ && quits_(*event))
        return;
    if (watchKey == WatchKey::End)
        close();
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
