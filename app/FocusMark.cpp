/*
 * A focus change anywhere in the application reaches follow(), which picks the control to mark and
 * watches its events. Its moves, resizes, shows and hides lead back to place(), which fits this
 * widget around it. paintEvent() draws the border within that geometry.
 */
#include "app/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace zardavi {

FocusMark::FocusMark(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::follow(QWidget* focus)
{
    if (marked_)
        marked_->removeEventFilter(this);
    // The window itself, a control of another window and no focus at all leave nothing marked.
    marked_ = focus && focus != parentWidget() && parentWidget()->isAncestorOf(focus) ? focus : nullptr;
    if (!marked_) {
        hide();
        return;
    }
    // It moves and grows with the control, as a layout changes.
    marked_->installEventFilter(this);
    place();
}

void FocusMark::place()
{
    if (!marked_ || !marked_->isVisible()) {
        hide();
        return;
    }
    // One pixel stays free between control and frame: a 100 × 30 control at (10, 10) gets a 106 ×
    // 36 frame at (7, 7).
    const QRect around(marked_->mapTo(parentWidget(), QPoint(0, 0)), marked_->size());
    setGeometry(around.adjusted(-kWidth - 1, -kWidth - 1, kWidth + 1, kWidth + 1));
    show();
    raise();
    update();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == marked_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Show || event->type() == QEvent::Hide))
        place();
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen straddles its line, so half its width inward keeps the whole stroke inside the
    // widget.
    painter.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

} // namespace zardavi
