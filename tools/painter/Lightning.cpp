/*
 * Grows each bolt of kBolts as a random walk of short segments, then lights the canvas with them.
 * The walk runs in layout units from a generator seeded with the bolt's key, so its shape does not
 * depend on the canvas scale. paintLightning turns the segments of all bolts into alpha masks, two
 * blurred for the glow and one kept sharp. paintStrikeGlow needs only the bolt table and brightens
 * the sky and ground around the strike.
 */
#include "Background.h"
#include "Noise.h"

#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace painter {

namespace {

struct Stroke {
    QPointF a, b;
    float width;
    float brightness;
};

// One walker serves one bolt: the channel and its branches share the rng, so an extra draw
// anywhere changes the rest of that bolt.
struct Walker {
    Rng rng;
    std::vector<Stroke> strokes;

    // A branch wanders off at a fixed heading and fades out towards its tip.
    void branch(QPointF p, double heading, double length, float width, float brightness, int depth)
    {
        double travelled = 0.0;
        while (travelled < length) {
            const double angle = heading + rng.range(-0.8, 0.8);
            const double step = rng.range(4.0, 11.0);
            const QPointF q = p + QPointF(std::cos(angle), std::sin(angle)) * step;
            // 1 at the root and falling towards the tip: halfway along, width is at 0.7 and
            // brightness at 0.625 of their starting values.
            const float left = static_cast<float>(1.0 - travelled / length);
            strokes.push_back({p, q, width * (0.4f + 0.6f * left), brightness * (0.25f + 0.75f * left)});
            // Depth caps the recursion: channel starts branches at 1, their forks run at 2 and
            // cannot split again.
            if (depth < 2 && rng.unit() < 0.07)
                branch(q, heading + rng.range(-0.9, 0.9), (length - travelled) * rng.range(0.3, 0.6),
                       width * 0.6f, brightness * 0.7f, depth + 1);
            travelled += step;
            p = q;
        }
    }

    // The main channel zig-zags towards its end point; the first stretch is
    // dimmed so the bolt seems to come out of the cloud.
    void channel(const Bolt& bolt)
    {
        QPointF p(bolt.fromX, bolt.fromY);
        const QPointF end(bolt.toX, bolt.toY);
        const double total = std::hypot(bolt.toX - bolt.fromX, bolt.toY - bolt.fromY);
        double travelled = 0.0;
        for (;;) {
            const QPointF towards = end - p;
            const double remaining = std::hypot(towards.x(), towards.y());
            const float fade = static_cast<float>(smoothstep(0.0, 50.0, travelled));
            // The zig-zag is longer than the straight line, so this can drop below 0.65: at 1.2
            // times total it is 0.58.
            const float taper = static_cast<float>(1.0 - 0.35 * travelled / total);
            if (remaining < 12.0) {
                strokes.push_back({p, end, bolt.width * taper, bolt.brightness * fade});
                return;
            }
            // Aiming afresh at the end on every step makes the walk arrive: from 12 units or more,
            // a step of at most 14, at most 0.85 radians off course, still ends nearer. Longer
            // steps or wider angles could break that.
            const double heading = std::atan2(towards.y(), towards.x());
            const double angle = heading + rng.range(-0.85, 0.85);
            const double step = rng.range(5.0, 14.0);
            const QPointF q = p + QPointF(std::cos(angle), std::sin(angle)) * step;
            strokes.push_back({p, q, bolt.width * taper, bolt.brightness * fade});
            if (rng.unit() < 0.13) {
                const double side = rng.unit() < 0.5 ? -1.0 : 1.0;
                branch(q, heading + side * rng.range(0.35, 0.95), rng.range(35.0, 140.0),
                       bolt.width * 0.55f, bolt.brightness * 0.65f, 1);
            }
            travelled += step;
            p = q;
        }
    }
};

QImage strokeImage(const std::vector<Stroke>& strokes, const Canvas& canvas, float widthScale)
{
    QImage image(canvas.w, canvas.h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (canvas.s != 1)
        painter.scale(canvas.s, canvas.s);
    for (const Stroke& s : strokes) {
        QColor colour(255, 255, 255);
        colour.setAlphaF(std::clamp(s.brightness, 0.0f, 1.0f));
        painter.setPen(QPen(colour, s.width * widthScale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(s.a, s.b);
    }
    return image;
}

}  // namespace

void paintLightning(Canvas& canvas)
{
    std::vector<Stroke> strokes;
    for (const Bolt& bolt : kBolts) {
        Walker walker{Rng(bolt.key), {}};
        walker.channel(bolt);
        strokes.insert(strokes.end(), walker.strokes.begin(), walker.strokes.end());
    }

    // The sharp mask is kept for the last pass, over the glow. Blur radii grow with the scale so
    // the glow keeps its size in layout units.
    const Field core = Field::fromAlpha(strokeImage(strokes, canvas, 1.0f));
    Field halo = Field::fromAlpha(strokeImage(strokes, canvas, 3.0f));
    Field wide = core;
    halo.blur(3 * canvas.s);
    wide.blur(16 * canvas.s);

    canvas.addLight(wide, Rgb{150, 110, 255}, 3.5f);
    canvas.addLight(halo, Rgb{170, 160, 255}, 0.55f);
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x)
            canvas.blend(x, y, Rgb{248, 246, 255}, core.at(x, y));
}

void paintStrikeGlow(Canvas& canvas)
{
    for (const Bolt& bolt : kBolts) {
        if (bolt.toY < kHorizonRow)
            continue;
        const float cx = bolt.toX;
        const float cy = kHorizonRow - 14.0f;
        const int s = canvas.s;
        for (int row = (kHorizonRow - 70) * s; row < (kHorizonRow + 40) * s; ++row) {
            for (int column = (static_cast<int>(cx) - 90) * s; canvas.logical(column) < cx + 90; ++column) {
                if (!canvas.inside(column, row))
                    continue;
                const float dx = (static_cast<float>(canvas.logical(column)) - cx) / 38.0f;
                const float dy = (static_cast<float>(canvas.logical(row)) - cy) / 22.0f;
                // A Gaussian: 1 at the centre, about 0.37 at 38 columns to the side and 0.004 at
                // 90, where the loop stops, so the box cuts off next to nothing.
                const float flash = std::exp(-(dx * dx + dy * dy)) * bolt.brightness;
                canvas.at(column, row) = canvas.at(column, row) + Rgb{170, 160, 255} * (0.45f * flash);
            }
        }
    }
}

}  // namespace painter
