#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace painter {

namespace {

constexpr int kSize = 72;
constexpr int kScale = 8;       // painted this much finer, then brought down with hard edges
constexpr double kAxis = 35.5;  // column 35 is the middle: the marks at 17..19 and 51..53 mirror

struct Livery {
    QColor light, base, dark, panel, outline;
    QColor glass, glint, intake, nozzle, marks, pylon;
    bool litFromLeft;
};

const Livery kPlayerLivery{
    {134, 196, 98}, {76, 142, 64}, {38, 86, 40}, {44, 96, 44}, {96, 58, 26},
    {42, 104, 206}, {186, 224, 255}, {26, 38, 30}, {74, 74, 80}, {226, 34, 30}, {58, 62, 60},
    true,
};

const Livery kEnemyLivery{
    {236, 104, 84}, {184, 44, 38}, {104, 18, 22}, {120, 22, 24}, {58, 22, 16},
    {40, 44, 58}, {150, 170, 200}, {30, 18, 18}, {78, 72, 72}, {250, 206, 60}, {62, 56, 56},
    false,
};

QPolygonF side(std::initializer_list<QPointF> outward, double sign)
{
    QPolygonF polygon;
    for (const QPointF& p : outward)
        polygon << QPointF(kAxis + sign * p.x(), p.y());
    return polygon;
}

// A closed outline symmetric about the axis from the right half's points,
// listed nose to tail.
QPolygonF symmetric(std::initializer_list<QPointF> rightHalf)
{
    QPolygonF polygon = side(rightHalf, 1.0);
    for (auto it = std::rbegin(rightHalf); it != std::rend(rightHalf); ++it)
        polygon << QPointF(kAxis - it->x(), it->y());
    return polygon;
}

QLinearGradient across(double x0, double x1, const QColor& a, const QColor& b, const QColor& c)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, a);
    g.setColorAt(0.4, b);
    g.setColorAt(1.0, c);
    return g;
}

void paintWings(QPainter& p, const Livery& l)
{
    for (const double sign : {1.0, -1.0}) {
        // Leading edge lit, trailing edge in shadow.
        QLinearGradient chord(0, 20, 0, 46);
        chord.setColorAt(0.0, l.light);
        chord.setColorAt(0.5, l.base);
        chord.setColorAt(1.0, l.dark);

        p.setBrush(chord);
        p.drawPolygon(side({{6, 49}, {9.5, 50}, {20, 60}, {20.5, 64.5}, {6, 66}}, sign));  // tailplane
        p.drawPolygon(side({{7, 17}, {34.6, 36.5}, {34.6, 41.5}, {30, 43}, {9, 49}}, sign));

        p.setPen(QPen(l.panel, 0.5));
        p.drawPolyline(side({{11, 45}, {29, 40.2}}, sign));    // flap
        p.drawPolyline(side({{29, 34}, {29, 40.2}}, sign));    // aileron
        p.drawPolyline(side({{10, 22}, {25, 32.6}}, sign));    // slat
        p.setPen(Qt::NoPen);
    }
}

void paintBody(QPainter& p, const Livery& l)
{
    // Engine bodies with the intakes, wider than the nose section.
    // Shadow where the wings meet the body.
    QLinearGradient root(kAxis - 14, 0, kAxis + 14, 0);
    const QColor shadow(0, 0, 0, 90);
    root.setColorAt(0.0, Qt::transparent);
    root.setColorAt(0.3, shadow);
    root.setColorAt(0.7, shadow);
    root.setColorAt(1.0, Qt::transparent);
    p.setBrush(root);
    p.drawPolygon(symmetric({{8, 22}, {13, 28}, {13, 48}, {10, 56}, {0, 56}}));

    p.setBrush(across(kAxis - 9, kAxis + 9, l.base, l.light, l.dark));
    p.drawPolygon(symmetric({{3.5, 18}, {8, 23}, {8.8, 30}, {8.8, 54}, {7, 63}, {5, 66}, {0, 66}}));

    p.setBrush(l.intake);
    for (const double sign : {1.0, -1.0})
        p.drawPolygon(side({{4.6, 21.5}, {8.4, 24.6}, {8.6, 27}, {4.6, 26}}, sign));

    // Nose and spine, rounded like a tube.
    QPainterPath nose;
    nose.moveTo(kAxis, 0.6);
    nose.cubicTo(kAxis + 2.2, 4, kAxis + 4.2, 12, kAxis + 4.3, 22);
    nose.lineTo(kAxis + 4.3, 58);
    nose.lineTo(kAxis - 4.3, 58);
    nose.lineTo(kAxis - 4.3, 22);
    nose.cubicTo(kAxis - 4.2, 12, kAxis - 2.2, 4, kAxis, 0.6);
    QLinearGradient tube(kAxis - 4.5, 0, kAxis + 4.5, 0);
    tube.setColorAt(0.0, l.dark);
    tube.setColorAt(0.3, l.light);
    tube.setColorAt(0.55, l.base);
    tube.setColorAt(1.0, l.dark);
    p.setBrush(tube);
    p.drawPath(nose);

    // Twin fins, seen edge-on from above.
    p.setPen(QPen(l.dark, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const double sign : {1.0, -1.0})
        p.drawLine(QPointF(kAxis + sign * 6.0, 49), QPointF(kAxis + sign * 7.6, 63));
    p.setPen(QPen(l.light, 0.6, Qt::SolidLine, Qt::RoundCap));
    for (const double sign : {1.0, -1.0})
        p.drawLine(QPointF(kAxis + sign * 5.6, 50), QPointF(kAxis + sign * 7.0, 62));
    p.setPen(Qt::NoPen);

    // Nozzles.
    p.setBrush(l.nozzle);
    for (const double sign : {1.0, -1.0})
        p.drawRoundedRect(QRectF(kAxis + sign * 3.2 - 2.2, 62.5, 4.4, 6.2), 1.5, 1.5);
    p.setBrush(l.intake);
    for (const double sign : {1.0, -1.0})
        p.drawEllipse(QRectF(kAxis + sign * 3.2 - 1.1, 66, 2.2, 2.2));

    // Panel lines across the body, and a glint down the spine.
    p.setPen(QPen(l.panel, 0.5));
    for (const double y : {33.0, 50.0})
        p.drawLine(QPointF(kAxis - 8.6, y), QPointF(kAxis + 8.6, y));
    p.setPen(QPen(l.light.lighter(118), 0.7));
    p.drawLine(QPointF(kAxis - 1.2, 27), QPointF(kAxis - 1.2, 56));
    p.setPen(Qt::NoPen);
}

void paintCanopy(QPainter& p, const Livery& l)
{
    QPainterPath glass;
    glass.moveTo(kAxis, 7.5);
    glass.cubicTo(kAxis + 3.8, 10, kAxis + 3.8, 21, kAxis, 26);
    glass.cubicTo(kAxis - 3.8, 21, kAxis - 3.8, 10, kAxis, 7.5);
    QLinearGradient g(kAxis - 3, 9, kAxis + 3, 25);
    g.setColorAt(0.0, l.glint);
    g.setColorAt(0.35, l.glass);
    g.setColorAt(1.0, l.glass.darker(170));
    p.setBrush(g);
    p.setPen(QPen(l.intake, 0.6));
    p.drawPath(glass);
    p.setPen(QPen(l.intake, 0.5));
    p.drawLine(QPointF(kAxis - 2.9, 18), QPointF(kAxis + 2.9, 18));  // frame between the two panes
    p.setPen(Qt::NoPen);
    p.setBrush(l.glint);
    p.drawEllipse(QRectF(kAxis - 2.2, 10.5, 1.6, 4.0));
}

// Averages each 8 x 8 cell and keeps it whole or drops it: the plane may have
// no soft edge, so its outline is decided per pixel afterwards.
QImage downsample(const QImage& fine, int size)
{
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            long r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kScale; ++sy) {
                const QRgb* line = reinterpret_cast<const QRgb*>(fine.constScanLine(y * kScale + sy));
                for (int sx = 0; sx < kScale; ++sx) {
                    const QRgb c = line[x * kScale + sx];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    a += qAlpha(c);
                }
            }
            if (a * 2 >= 255L * kScale * kScale)
                out.setPixel(x, y, qRgba(static_cast<int>(r * 255 / a), static_cast<int>(g * 255 / a),
                                         static_cast<int>(b * 255 / a), 255));
        }
    }
    return out;
}

// Rounding to whole pixels can leave one side a pixel wider than the other;
// the mirror column is 'last - x'.
void mirrorMask(QImage& img, int last)
{
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < last - x; ++x) {
            const int m = last - x;
            const QRgb left = img.pixel(x, y);
            const QRgb right = img.pixel(m, y);
            if (qAlpha(left) && !qAlpha(right))
                img.setPixel(m, y, left);
            else if (!qAlpha(left) && qAlpha(right))
                img.setPixel(x, y, right);
        }
    }
}

// Within 'width' steps, across or along, of a pixel for which 'hit' holds.
template <typename Hit>
bool near(int x, int y, int width, Hit hit)
{
    for (int dy = -width; dy <= width; ++dy)
        for (int dx = -width; dx <= width; ++dx)
            if (std::abs(dx) + std::abs(dy) <= width && (dx || dy) && hit(x + dx, y + dy))
                return true;
    return false;
}

// The outline takes the plane's own edge pixels, 'width' of them deep.
void outline(QImage& img, const QColor& colour, int width)
{
    const int w = img.width(), h = img.height();
    const QImage before = img.copy();
    auto clear = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h || qAlpha(before.pixel(x, y)) == 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!clear(x, y) && near(x, y, width, clear))
                img.setPixel(x, y, colour.rgba());
}

// An icon's outline goes round the plane instead: at the small sizes an
// outline inside would eat the nose and the canopy whole.
void outlineAround(QImage& img, const QColor& colour, int width)
{
    const int w = img.width(), h = img.height();
    const QImage before = img.copy();
    auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && qAlpha(before.pixel(x, y)) != 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!drawn(x, y) && near(x, y, width, drawn))
                img.setPixel(x, y, colour.rgba());
}

// The plane in the 72-unit frame of the sprite, drawn 'kScale' times finer
// than the pixels it will become; 'frame' places that frame on the picture.
QImage paintFine(const Livery& l, int size, const QTransform& frame, bool withMarks)
{
    QImage fine(size * kScale, size * kScale, QImage::Format_ARGB32_Premultiplied);
    fine.fill(Qt::transparent);
    {
        QPainter p(&fine);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(kScale, kScale);
        p.setTransform(frame, true);
        p.setPen(Qt::NoPen);
        paintWings(p, l);
        paintBody(p, l);
        paintCanopy(p, l);
        if (withMarks) {
            // What the sprite sets pixel by pixel, as shapes that can be scaled.
            for (const double x : {15.0, 55.0})
                p.fillRect(QRectF(x, 28, 1, 8), l.pylon);
            for (const double x : {17.0, 51.0}) {
                p.fillRect(QRectF(x, 29, 3, 4), l.marks);
                p.fillRect(QRectF(x, 29, 3, 1), l.marks.lighter(118));
                p.fillRect(QRectF(x, 32, 3, 1), l.marks.darker(125));
            }
        }

        // Sun from one side: shade the whole plane across.
        QLinearGradient sun(0, 0, kSize, 0);
        const QColor lit(255, 255, 255, 34);
        const QColor shade(0, 0, 0, 46);
        sun.setColorAt(0.0, l.litFromLeft ? lit : shade);
        sun.setColorAt(1.0, l.litFromLeft ? shade : lit);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(QRectF(0, 0, kSize, kSize), sun);
    }
    return fine;
}

// One pixel of the sprite's layout, 'scale' device pixels square.
void cell(QImage& img, int x, int y, const QColor& colour, int scale)
{
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            img.setPixel(x * scale + dx, y * scale + dy, colour.rgba());
}

// The plane at 'scale' device pixels to a pixel of its 72-pixel layout; the
// outline is one layout pixel wide at every scale.
QImage paintPlane(const Livery& l, int scale)
{
    const int size = kSize * scale;
    QImage img = downsample(paintFine(l, size, QTransform::fromScale(scale, scale), false), size);
    mirrorMask(img, 71 * scale - 1);
    outline(img, l.outline, scale);

    // The missiles hang from these pylons; after a launch the rail shows.
    for (int y = 28; y <= 35; ++y) {
        cell(img, 15, y, l.pylon, scale);
        cell(img, 55, y, l.pylon, scale);
    }
    // The marks, lit from above like the wing they are painted on.
    for (int y = 29; y <= 32; ++y) {
        const QColor c = y == 29 ? l.marks.lighter(118) : (y == 32 ? l.marks.darker(125) : l.marks);
        for (int x = 17; x <= 19; ++x) {
            cell(img, x, y, c, scale);
            cell(img, 70 - x, y, c, scale);
        }
    }
    return img;
}

// The player's plane on a square of 'size' with a rim of 'rim' pixels round
// it, every pixel clear or opaque.
QImage paintHardIcon(int size, int rim)
{
    // The sprite's axis runs down the middle of a pixel column; an icon of
    // even size puts it between two columns, so both halves get the same
    // pixels. Centred top to bottom too, and a little smaller than the frame
    // so the wing tips, the nozzles and the rim round them clear the edge.
    const double unit = (size - 2.0 * rim) / 72.0 * 0.97;
    QTransform frame;
    frame.translate(size / 2.0, size / 2.0);
    frame.scale(unit, unit);
    frame.translate(-kAxis, -34.6);
    QImage img = downsample(paintFine(kPlayerLivery, size, frame, true), size);
    mirrorMask(img, size - 1);
    outlineAround(img, kPlayerLivery.outline, rim);
    return img;
}

// Averages k x k cells, weighting each colour by its alpha.
QImage averageDown(const QImage& big, int k)
{
    const int size = big.width() / k;
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            long r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < k; ++sy)
                for (int sx = 0; sx < k; ++sx) {
                    const QRgb c = big.pixel(x * k + sx, y * k + sy);
                    r += qRed(c) * qAlpha(c);
                    g += qGreen(c) * qAlpha(c);
                    b += qBlue(c) * qAlpha(c);
                    a += qAlpha(c);
                }
            out.setPixel(x, y, a == 0 ? qRgba(0, 0, 0, 0)
                                      : qRgba(static_cast<int>((r + a / 2) / a), static_cast<int>((g + a / 2) / a),
                                              static_cast<int>((b + a / 2) / a),
                                              static_cast<int>((a + k * k / 2) / (k * k))));
        }
    return out;
}

}  // namespace

QImage paintPlayer(int scale)
{
    return paintPlane(kPlayerLivery, scale);
}

QImage paintIcon(int size)
{
    // Up to 48 pixels each pixel is the plane's or clear, as in the game,
    // which keeps the small icons sharp; larger ones are painted at three
    // times their size and averaged down, so that their edges are smooth
    // instead of stepped. The rim grows with the icon.
    if (size < 64)
        return paintHardIcon(size, 1);
    constexpr int k = 3;
    return averageDown(paintHardIcon(size * k, k * static_cast<int>(std::lround(size / 96.0))), k);
}

QImage paintEnemy(int scale)
{
    const QImage upright = paintPlane(kEnemyLivery, scale);
    const int size = upright.width();
    QImage turned(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            turned.setPixel(size - 1 - x, size - 1 - y, upright.pixel(x, y));
    return turned;
}

}  // namespace painter
