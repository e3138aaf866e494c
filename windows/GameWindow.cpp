#include "windows/GameWindow.h"

#include "windows/AppTitle.h"
#include "desktop/KeyName.h"
#include "screen/PauseOverlay.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindowStateChangeEvent>

namespace zardavi {

GameWindow::GameWindow(Scene& scene, const PictureSet& pictures, GameEvents& events)
    : events_(events)
    , view_(new SceneView(scene, pictures, this))
    , pauseOverlay_(new PauseOverlay(*view_))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString::fromUtf8(kAppTitle));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Placed before the first showing: without a window manager a maximised
    // state would be ignored, and with one this is where the window stays.
    fullScreen_.setWindowedSize(QSize(1024, 768));
    // Shown once the window is, see setVisible.
    view_->hide();
}

void GameWindow::setVisible(bool visible)
{
    // The first widget shown starts the desktop's accessibility bridge, which
    // waits on the session bus (where there is none, on starting dbus-launch).
    // Shown after the window, the scene leaves that wait after the window's
    // map request, not before it; both are shown before the first frame.
    QWidget::setVisible(visible);
    if (visible)
        view_->show();
}

void GameWindow::takeIcon(const PictureSet& pictures)
{
    const int density = PictureSet::densityFor(devicePixelRatioF());
    QPixmap icon = QPixmap::fromImage(pictures.image(PictureId::PlayerPlane, density));
    icon.setDevicePixelRatio(pictures.density(density));
    QGuiApplication::setWindowIcon(QIcon(icon));
}

void GameWindow::takeKeyboard()
{
    // Before the window is mapped Qt keeps the request until it is.
    activateWindow();
    raise();
}

void GameWindow::showPaused(bool paused)
{
    pauseOverlay_->setVisible(paused);
}

bool GameWindow::showsPaused() const
{
    return !pauseOverlay_->isHidden();
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    events_.keyPressed(keyEventName(*event), event->isAutoRepeat(), event->text().toStdU32String());
    view_->paintIfDue();
}

void GameWindow::inputMethodEvent(QInputMethodEvent* event)
{
    events_.typed(event->commitString().toStdU32String());
    view_->paintIfDue();
    event->accept();
}

bool GameWindow::focusNextPrevChild(bool)
{
    // Tab and Backtab stay with the window; nothing in it takes the focus.
    return false;
}

void GameWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        if (!isMinimized())
            takeKeyboard();
        events_.windowShown(isMinimized());
    }
}

void GameWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized())
        events_.windowRestored();
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The scene fills the window: at its own size in a window, fitted in
    // full screen.
    view_->setGeometry(rect());
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The desktop's own ways of closing the window act as q does.
    event->accept();
    events_.closeRequested();
}

} // namespace zardavi
