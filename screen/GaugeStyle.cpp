/*
 * Paints the groove, contents and label of a progress bar itself and leaves every other control to
 * the Fusion style beneath. Each part is drawn in unscaled layout pixels: the option's rectangle
 * is divided by the scale and the painter multiplied by it, so borders and segments grow in
 * proportion. The painter's state is saved before and restored after, so the scale and pens do not
 * leak into later drawing.
 */
#include "screen/GaugeStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionProgressBar>

namespace zardavi {

GaugeStyle::GaugeStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void GaugeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const auto* scaledBar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    const bool ours = element == CE_ProgressBarGroove || element == CE_ProgressBarContents
        || element == CE_ProgressBarLabel;
    if (!scaledBar || !ours) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Drawn in the gauge's own layout, scaled up to its place.
    QStyleOptionProgressBar layout = *scaledBar;
    const QStyleOptionProgressBar* bar = &layout;
    painter->save();
    if (scale_ != 1.0) {
        // At scale 2 a bar of 386 by 34 view pixels is laid out as 193 by 17.
        layout.rect = QRect(scaledBar->rect.topLeft() / scale_, (QSizeF(scaledBar->rect.size()) / scale_).toSize());
        painter->scale(scale_, scale_);
    }
    switch (element) {
    case CE_ProgressBarGroove: {
        const QRect r = bar->rect;
        painter->fillRect(r, QColor(250, 250, 250));
        painter->setPen(QColor(104, 104, 104));
        // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so both
        // are reduced by one to stay inside.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        painter->setPen(QColor(190, 190, 190));
        painter->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        break;
    }
    case CE_ProgressBarContents: {
        const QRect inner = bar->rect.adjusted(kBorder, kBorder, -kBorder, -kBorder);
        const int span = bar->maximum - bar->minimum;
        // Avoids a division by zero on an empty range; break rather than return, so that restore()
        // still runs.
        if (span <= 0 || inner.isEmpty())
            break;
        // A bar 193 wide has 189 pixels inside its borders, so progress 50 of 100 fills 189 * 50 /
        // 100 = 94. Segments then start at 0, 10 and so on to 90, and the last is cut to 4 pixels.
        const int filled = inner.width() * (bar->progress - bar->minimum) / span;
        const QColor light(120, 220, 100);
        const QColor dark(36, 156, 30);
        for (int x = 0; x < filled; x += kSegmentWidth + kSegmentGap) {
            const QRect segment(inner.left() + x, inner.top(), std::min(kSegmentWidth, filled - x), inner.height());
            painter->fillRect(segment, dark);
            // The light band lies in the upper half: in a segment 13 high it covers rows 2 to 6.
            painter->fillRect(segment.adjusted(0, 2, 0, -segment.height() / 2), light);
        }
        break;
    }
    default:  // no text on the gauge
        break;
    }
    painter->restore();
}

} // namespace zardavi
