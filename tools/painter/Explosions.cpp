#include "Noise.h"
#include "Pictures.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace painter {

namespace {

struct Stop {
    float t;  // distance from the centre, 1 at the star's edge
    float r, g, b, a;
};

struct Burst {
    QRect area;  // nothing is drawn outside: the scene's boxes are tight
    double cx, cy;
    double radius;
    int spikes;
    double spikeLength;  // how far the longest spike reaches, in radii
    double spikeWidth;   // radians
    std::uint32_t key;
    std::vector<Stop> ramp;
};

Stop sampleRamp(const std::vector<Stop>& ramp, float t)
{
    if (t <= ramp.front().t)
        return ramp.front();
    for (size_t i = 1; i < ramp.size(); ++i) {
        if (t <= ramp[i].t) {
            const Stop& a = ramp[i - 1];
            const Stop& b = ramp[i];
            const float k = (t - a.t) / (b.t - a.t);
            return {t, a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
        }
    }
    Stop last = ramp.back();
    last.a = 0.0f;
    return last;
}

struct Star {
    std::vector<double> angle, length;

    explicit Star(const Burst& burst)
    {
        Rng rng(burst.key);
        const double turn = rng.range(0.0, 6.2832);
        for (int k = 0; k < burst.spikes; ++k) {
            angle.push_back(turn + 6.2832 * (k + rng.range(-0.3, 0.3)) / burst.spikes);
            length.push_back(burst.spikeLength * (k % 2 ? rng.range(0.35, 0.65) : rng.range(0.75, 1.0)));
        }
    }

    // Edge of the star at angle `theta`, in radii: sharp spikes over a round body.
    double edge(double theta, double width) const
    {
        double reach = 0.0;
        for (size_t k = 0; k < angle.size(); ++k) {
            double d = std::remainder(theta - angle[k], 6.283185307179586);
            reach = std::max(reach, length[k] * std::exp(-std::abs(d) / width));
        }
        return 1.0 + reach;
    }
};

// Every device pixel is sampled in the frame's own 72-pixel units, so the
// picture at 'scale' is the same fire, only finer.
QImage paintBurst(const Burst& burst, int scale)
{
    constexpr int kSub = 4;
    const Star star(burst);
    QImage img(72 * scale, 72 * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRect z(burst.area.topLeft() * scale, burst.area.size() * scale);
    for (int y = z.top(); y <= z.bottom(); ++y) {
        for (int x = z.left(); x <= z.right(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = (x + (sx + 0.5) / kSub) / scale;
                    const double py = (y + (sy + 0.5) / kSub) / scale;
                    const double dx = px - burst.cx;
                    const double dy = py - burst.cy;
                    // Round near the middle, spiky further out: rings stay circles.
                    const double dist = std::hypot(dx, dy);
                    const double spiky = smoothstep(0.25 * burst.radius, burst.radius, dist);
                    const double rim = burst.radius * (1.0 + (star.edge(std::atan2(dy, dx), burst.spikeWidth) - 1.0) * spiky);
                    // Turbulence: the fire billows instead of shading evenly.
                    const double churn = fractalNoise(px / 5.0, py / 5.0, 3, burst.key) - 0.5;
                    const float t = static_cast<float>(dist / rim * (1.0 + 0.3 * churn));
                    const Stop s = sampleRamp(burst.ramp, t);
                    const float flicker = static_cast<float>(0.9 + 0.35 * churn);
                    r += s.r * s.a * flicker;
                    g += s.g * s.a * flicker;
                    b += s.b * s.a * flicker;
                    a += s.a;
                }
            }
            // Fade over the outermost pixels of the area, so its edge never shows.
            const int inward = std::min({x - z.left(), z.right() - x, y - z.top(), z.bottom() - y});
            const float fromEdge = (static_cast<float>(inward) + 0.5f) / static_cast<float>(scale) + 0.5f;
            const float border = std::min(1.0f, fromEdge / 3.0f);
            const float alpha = a / (kSub * kSub) * border;
            if (alpha * 255.0f < 1.0f)
                continue;
            const auto channel = [&](float sum) { return std::clamp(static_cast<int>(std::lround(sum / a)), 0, 255); };
            img.setPixel(x, y, qRgba(channel(r), channel(g), channel(b), static_cast<int>(std::lround(alpha * 255.0f))));
        }
    }
    return img;
}

const Burst kBursts[] = {
    // 1: the flash, orange and yellow, reaching the edges of the square.
    {QRect(0, 0, 72, 72), 35.5, 35.5, 17.0, 14, 1.45, 0.15, 211u,
     {{0.0f, 255, 255, 232, 1.0f}, {0.22f, 255, 244, 140, 1.0f}, {0.5f, 255, 190, 50, 1.0f},
      {0.78f, 255, 124, 24, 0.95f}, {1.0f, 230, 70, 14, 0.45f}, {1.5f, 190, 40, 10, 0.0f}}},
    // 2: cooling into red and orange, the hot core ringed in blue.
    {QRect(11, 5, 48, 52), 35.0, 31.0, 14.0, 11, 0.75, 0.14, 223u,
     {{0.0f, 255, 250, 240, 1.0f}, {0.26f, 214, 228, 255, 1.0f}, {0.36f, 60, 118, 255, 1.0f},
      {0.44f, 90, 120, 230, 1.0f}, {0.5f, 255, 200, 90, 1.0f}, {0.68f, 255, 126, 34, 1.0f},
      {0.86f, 226, 44, 22, 0.9f}, {1.0f, 170, 22, 14, 0.4f}, {1.3f, 120, 14, 10, 0.0f}}},
    // 3: a ring of red fire around a pale heart.
    {QRect(16, 11, 36, 42), 34.0, 32.0, 11.5, 9, 0.6, 0.15, 227u,
     {{0.0f, 255, 238, 214, 0.85f}, {0.3f, 255, 214, 180, 0.9f}, {0.5f, 250, 104, 64, 1.0f},
      {0.72f, 222, 34, 22, 1.0f}, {0.95f, 150, 14, 12, 0.5f}, {1.25f, 110, 10, 10, 0.0f}}},
    // 4: what is left: a small red puff.
    {QRect(23, 22, 22, 22), 33.5, 32.5, 7.2, 8, 0.42, 0.2, 229u,
     {{0.0f, 255, 150, 90, 1.0f}, {0.4f, 240, 60, 34, 1.0f}, {0.75f, 190, 22, 16, 0.9f},
      {1.0f, 120, 10, 10, 0.35f}, {1.2f, 100, 10, 10, 0.0f}}},
    // 5: a last ember.
    {QRect(27, 27, 14, 14), 33.5, 33.5, 5.4, 1, 0.0, 1.0, 233u,
     {{0.0f, 255, 250, 190, 1.0f}, {0.35f, 255, 230, 70, 1.0f}, {0.6f, 255, 160, 30, 1.0f},
      {0.78f, 230, 40, 20, 1.0f}, {1.0f, 160, 16, 10, 0.6f}, {1.25f, 110, 10, 10, 0.0f}}},
};

}  // namespace

QImage paintBlast(int frame, int scale)
{
    return paintBurst(kBursts[std::clamp(frame, 1, 5) - 1], scale);
}

}  // namespace painter
