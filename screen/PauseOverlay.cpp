/*
 * Dims the whole view and writes two centred lines over it, letting the mouse through to what lies
 * beneath. Texts and fonts are made anew at each paint from the current language and the view's
 * fit, and none are stored. So a resize of the view needs only a new geometry here, and a language
 * change only a repaint.
 */
#include "screen/PauseOverlay.h"

#include "screen/Fonts.h"
#include "screen/PauseTexts.h"
#include "screen/SceneView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace zardavi {

namespace {
// Enough to tell at a glance that the game stands, not so much that the
// scene it stands in cannot be seen.
const QColor kDimming(0, 0, 0, 150);
const QColor kText(255, 255, 255);
// Between the two lines, in the scene's pixels.
constexpr int kLineGap = 12;
} // namespace

PauseOverlay::PauseOverlay(SceneView& view)
    : QWidget(&view)
    , view_(view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view.rect());
    view.installEventFilter(this);
    hide();
}

QFont PauseOverlay::font(int scenePixels) const
{
    QFont f(familyFor("Tahoma"));
    // Qt refuses a pixel size of zero or less, which a tiny view could round to: 22 at a fit of
    // 0.02 is 0.44. At 1.5 the title's 72 becomes 108.
    f.setPixelSize(std::max(1, qRound(scenePixels * view_.fit())));
    f.setBold(true);
    return f;
}

// paintEvent() places both lines from this box, so fonts and gap must be the same in both.
QRectF PauseOverlay::textBox() const
{
    const QFontMetricsF titleMetrics(font(kTitlePixels));
    const QFontMetricsF hintMetrics(font(kHintPixels));
    const double width = std::max(titleMetrics.horizontalAdvance(title()), hintMetrics.horizontalAdvance(hint()));
    const double height = titleMetrics.height() + kLineGap * view_.fit() + hintMetrics.height();
    // The scene as fitted, which may be smaller than the view: its scaled size, starting at the
    // view's offset.
    const QRectF scene(view_.offset(), QSizeF(SceneView::kSceneRect.size()) * view_.fit());
    QRectF box(0, 0, width, height);
    box.moveCenter(scene.center());
    return box;
}

void PauseOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kDimming);
    painter.setPen(kText);
    const QRectF box = textBox();
    const QFont titleFont = font(kTitlePixels);
    const double titleHeight = QFontMetricsF(titleFont).height();
    painter.setFont(titleFont);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), titleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     title());
    painter.setFont(font(kHintPixels));
    painter.drawText(QRectF(box.left(), box.top() + titleHeight + kLineGap * view_.fit(), box.width(),
                            box.height()),
                     Qt::AlignHCenter | Qt::AlignTop, hint());
}

QString PauseOverlay::title()
{
    return QCoreApplication::translate("PauseOverlay", kPauseTitle);
}

QString PauseOverlay::hint()
{
    return QCoreApplication::translate("PauseOverlay", kPauseHint);
}

void PauseOverlay::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        update();
}

bool PauseOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // The view already has its new size when the filter sees this event; the base's answer below
    // lets the event go on to the view.
    if (watched == &view_ && event->type() == QEvent::Resize)
        setGeometry(view_.rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace zardavi
