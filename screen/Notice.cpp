/*
 * Shows a short bold message centred near the top of the scene and hides it again by a single-shot
 * timer. Showing a text sets the font first, then measures and places the widget with it, then
 * raises it above its siblings. Sizes given in scene pixels are multiplied by the view's fit, so
 * at a fit of 2 the letters are set to 44 pixels.
 */
#include "screen/Notice.h"

#include "screen/Fonts.h"
#include "screen/SceneView.h"

#include <QFontMetrics>
#include <QPainter>

namespace zardavi {
namespace {

// In the scene's pixels: the text's height, its margin, and how far below
// the scene's top edge it stands.
constexpr double kTextPixels = 22;
constexpr double kMargin = 8;
constexpr double kFromTop = 12;

} // namespace

Notice::Notice(SceneView& view)
    : QWidget(&view)
    , view_(view)
{
    // Clicks and keyboard focus stay with what lies beneath the message.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hideLater_.setSingleShot(true);
    hideLater_.setInterval(kShownMillis);
    connect(&hideLater_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void Notice::showText(const QString& text)
{
    text_ = text;
    QFont font(familyFor("Tahoma"));
    font.setBold(true);
    font.setPixelSize(qRound(kTextPixels * view_.fit()));
    setFont(font);
    place();
    update();
    show();
    raise();
    // Starting a running timer restarts it, so a new message gets its full time even when it
    // replaces another.
    hideLater_.start();
}

// Measures with the widget's current font, so setFont() must come first.
void Notice::place()
{
    const double fit = view_.fit();
    const QFontMetrics metrics(font());
    const int margin = qRound(kMargin * fit);
    const QSize size(metrics.horizontalAdvance(text_) + 2 * margin, metrics.height() + margin);
    const QPointF sceneTop = view_.offset() + QPointF(SceneView::kSceneRect.width() * fit / 2, kFromTop * fit);
    setGeometry(QRect(QPoint(qRound(sceneTop.x() - size.width() / 2.0), qRound(sceneTop.y())), size));
}

void Notice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QColor(0xE0, 0xE0, 0xE0));
    // Half a pixel inwards puts the one-pixel outline on pixel centres, which keeps it sharp under
    // antialiasing.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace zardavi
