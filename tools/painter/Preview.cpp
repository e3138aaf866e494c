/*
 * Composes one 1024 by 768 picture from a painted set. place() draws each picture unscaled in a
 * fixed box, caption() writes the lettering, and a single painter carries pen, brush and font from
 * step to step. Later drawing covers earlier, so the background goes first.
 */
#include "Preview.h"

#include <QFont>
#include <QPainter>

namespace painter {

namespace {

void place(QPainter& p, const QImage& picture, int left, int top, int width, int height)
{
    p.save();
    // The box cuts the picture without scaling it, so a double-size set would show only top left
    // parts. save() and restore() keep the clip off later drawing.
    p.setClipRect(QRect(left, top, width, height));
    p.drawImage(QPoint(left, top), picture);
    p.restore();
}

void caption(QPainter& p, int left, int top, const QString& text)
{
    p.drawText(QRect(left, top, 300, 13), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

QImage paintPreview(const PictureSet& s)
{
    QImage out(1024, 768, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, s.background);

    const int px = 480, py = 592;
    place(p, s.player, px, py, 73, 81);
    place(p, s.projectile, px + 48, py + 24, 17, 17);
    place(p, s.projectile, px + 8, py + 24, 17, 17);
    // A pair already launched, on its way up.
    place(p, s.projectile, px + 48, py - 180, 17, 17);
    place(p, s.projectile, px + 8, py - 180, 17, 17);

    const int ex = 400, ey = 200;
    place(p, s.enemy, ex, ey, 73, 73);
    // Nine columns end the box right after the bar, whose last column is 8.
    place(p, s.projectile, ex + 48, ey + 110, 9, 17);
    place(p, s.projectile, ex + 10, ey + 110, 9, 17);

    place(p, s.blasts[0], 660, 250, 73, 73);
    place(p, s.blasts[2], 780, 330, 81, 73);

    // The whole sequence in a row, each in its own box size.
    const int boxes[5][2] = {{73, 73}, {68, 74}, {81, 73}, {74, 81}, {65, 65}};
    // Steps of 85 clear the widest box, 81, by 4 pixels.
    for (int i = 0; i < 5; ++i)
        place(p, s.blasts[static_cast<size_t>(i)], 110 + 85 * i, 400, boxes[i][0], boxes[i][1]);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    caption(p, 16, 8, QStringLiteral("Rakéta Betöltése"));
    caption(p, 536, 8, QStringLiteral("Rakéták Száma:"));
    caption(p, 624, 8, QStringLiteral("10"));
    caption(p, 816, 8, QStringLiteral("Kilépés: \" q \""));
    caption(p, 16, 40, QStringLiteral("Találatok:"));
    caption(p, 72, 40, QStringLiteral("3"));
    caption(p, 536, 40, QStringLiteral("Élet:"));
    caption(p, 568, 40, QStringLiteral("3"));
    caption(p, 816, 40, QStringLiteral("Info:   \" i \""));

    // A stand-in gauge, 40 % full, in segments.
    p.setPen(QColor(120, 120, 120));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(112, 8, 192, 16);
    // An outline would widen each segment by a pixel and narrow the gaps.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 176, 37));
    // Segments start at 114, 123 and so on up to 186: nine, each 7 wide with a gap of 2.
    for (int x = 114; x < 114 + 76; x += 9)
        p.drawRect(x, 10, 7, 13);
    return out;
}

}  // namespace painter
