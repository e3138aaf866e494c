/*
 * Puts one line of text in a framed black box over the scene, for a set time or until it is
 * hidden. Both ways of showing it go through showUntilHidden(), which keeps the function that
 * makes the words, sizes the font by the view's fit and has place() measure and position the box.
 * A language change calls that function again, and a resize of the view renews font and place.
 */
#include "screen/Notice.h"

#include "screen/Fonts.h"
#include "screen/SceneView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace zardavi {
namespace {

// In the scene's pixels: the margin around the text.
constexpr double kMargin = 8;

} // namespace

Notice::Notice(SceneView& view, double fromTop)
    : Notice(view, QRectF(SceneView::kSceneRect).adjusted(0, fromTop, 0, 0), kTextPixels)
{
}

Notice::Notice(SceneView& view, const QRectF& room, double textPixels)
    : QWidget(&view)
    , view_(view)
    , fromTop_(room.top())
    , centre_(room.center().x())
    , textPixels_(textPixels)
{
    // A lasting line goes with the scene when the view fits it anew.
    view.installEventFilter(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hideLater_.setSingleShot(true);
    hideLater_.setInterval(kShownMillis);
    connect(&hideLater_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void Notice::showText(Words words)
{
    showUntilHidden(std::move(words));
    hideLater_.start();
}

void Notice::showUntilHidden(Words words)
{
    // A countdown left from an earlier showText() would otherwise hide this text early; showText()
    // starts its own after this call.
    hideLater_.stop();
    words_ = std::move(words);
    text_ = words_();
    QFont font(familyFor("Tahoma"));
    font.setBold(true);
    // Set before place(), which measures with font(): 22 scene pixels at a fit of 1.5 give letters
    // of 33.
    font.setPixelSize(qRound(textPixels_ * view_.fit()));
    setFont(font);
    place();
    update();
    show();
    raise();
}

void Notice::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // words_ is empty until a text is first shown, and calling an empty std::function throws.
    if (event->type() != QEvent::LanguageChange || !words_)
        return;
    text_ = words_();
    if (!isHidden()) {
        place();
        update();
    }
}

bool Notice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &view_ && event->type() == QEvent::Resize && !text_.isEmpty()) {
        QFont resized = font();
        resized.setPixelSize(qRound(textPixels_ * view_.fit()));
        setFont(resized);
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void Notice::place()
{
    const double fit = view_.fit();
    const QFontMetrics metrics(font());
    const int margin = qRound(kMargin * fit);
    // At a fit of 1 the margin is 8, so a text of 100 by 20 gets a box of 116 by 28.
    const QSize size(metrics.horizontalAdvance(text_) + 2 * margin, metrics.height() + margin);
    const QPointF sceneTop = view_.offset() + QPointF(centre_ * fit, fromTop_ * fit);
    setGeometry(QRect(QPoint(qRound(sceneTop.x() - size.width() / 2.0), qRound(sceneTop.y())), size));
}

QRectF Notice::inScene() const
{
    const double fit = view_.fit();
    const QRectF box(geometry());
    return {(box.topLeft() - view_.offset()) / fit, box.size() / fit};
}

void Notice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QColor(0xE0, 0xE0, 0xE0));
    // Moved in by half a pixel, the one-pixel line covers whole pixels and stays sharp under
    // antialiasing.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace zardavi
