/*
 * Turns floats into glow and finished pictures. A Field is blurred in place by averaging along its
 * rows and then its columns, three times over, and addLight adds the result, tinted, onto a
 * Canvas. Sums may pass 255 on the way; toImage brings them back to bytes.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace painter {

namespace {

// Averages 2 * radius + 1 neighbours with a running sum, reading from a copy because the results
// overwrite data. Past either end the end value repeats: at radius 1, {0, 3, 0} becomes {1, 1, 1}.
// count must be at least 1.
void boxPass(float* data, int count, int stride, int radius, std::vector<float>& scratch)
{
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = data[static_cast<size_t>(i) * stride];
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    auto sample = [&](int i) { return scratch[static_cast<size_t>(std::clamp(i, 0, count - 1))]; };
    double sum = 0.0;
    for (int i = -radius; i <= radius; ++i)
        sum += sample(i);
    for (int i = 0; i < count; ++i) {
        data[static_cast<size_t>(i) * stride] = static_cast<float>(sum) * scale;
        sum += sample(i + radius + 1) - sample(i - radius);
    }
}

std::uint8_t toByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

void Field::blur(int radius)
{
    if (radius <= 0)
        return;
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxPass(&v[static_cast<size_t>(y) * w], w, 1, radius, scratch);
        for (int x = 0; x < w; ++x)
            boxPass(&v[static_cast<size_t>(x)], h, w, radius, scratch);
    }
}

Field Field::fromAlpha(const QImage& image)
{
    Field field(image.width(), image.height());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < field.h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < field.w; ++x)
            field.at(x, y) = static_cast<float>(qAlpha(line[x])) / 255.0f;
    }
    return field;
}

void Canvas::blend(int x, int y, Rgb colour, float alpha)
{
    // Shapes may run over the edge. Alpha is capped at 1 because mix would overshoot the colour
    // beyond it.
    if (!inside(x, y) || alpha <= 0.0f)
        return;
    Rgb& p = at(x, y);
    p = mix(p, colour, std::min(alpha, 1.0f));
}

void Canvas::blendCell(int x, int y, Rgb colour, float alpha)
{
    for (int dy = 0; dy < s; ++dy)
        for (int dx = 0; dx < s; ++dx)
            blend(x * s + dx, y * s + dy, colour, alpha);
}

// Pairs values by plain index, so light must have the canvas's device size.
void Canvas::addLight(const Field& light, Rgb tint, float strength)
{
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = px[i] + tint * (light.v[i] * strength);
}

QImage Canvas::toImage() const
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        // Each row is fetched anew because QImage pads rows to four bytes.
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const Rgb& p = at(x, y);
            line[3 * x] = toByte(p.r);
            line[3 * x + 1] = toByte(p.g);
            line[3 * x + 2] = toByte(p.b);
        }
    }
    return image;
}

}  // namespace painter
