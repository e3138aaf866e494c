#include "Background.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace painter {

namespace {

struct Ridge {
    float width;   // columns from the left edge that the ridge covers
    float height;  // rise above the horizon at the left edge
    float bumps;
    std::uint32_t key;
    Rgb colour;
    Rgb rim;
};

float ridgeTop(const Ridge& ridge, double x)
{
    const double u = static_cast<float>(x) / ridge.width;
    if (u >= 1.0)
        return static_cast<float>(kHorizonRow + 4);
    const double fall = std::pow(1.0 - u, 1.25);
    const double rolling = (fractalNoise(x / 70.0, 0.5, 4, ridge.key) - 0.5) * ridge.bumps;
    return static_cast<float>(kHorizonRow + 4 - fall * (ridge.height + rolling));
}

void paintRidge(Canvas& canvas, const Ridge& ridge)
{
    for (int column = 0; column < canvas.w && canvas.logical(column) < ridge.width; ++column) {
        const double x = canvas.logical(column);
        const float top = ridgeTop(ridge, x);
        // The crest's edge in device rows: the first row is covered in part.
        const float deviceTop = top * static_cast<float>(canvas.s);
        const int first = static_cast<int>(std::floor(deviceTop));
        const float cover = 1.0f - (deviceTop - first);
        for (int row = first; row < (kCityLastRow + 1) * canvas.s; ++row) {
            const double y = canvas.logical(row);
            // Only the crest catches the lightning; the slopes stay dark.
            const float depth = std::min(1.0f, (static_cast<float>(y) - top) / 3.0f);
            const float shade = static_cast<float>(0.85 + 0.3 * fractalNoise(x / 14.0, y / 9.0, 3, ridge.key + 1u));
            const Rgb body = mix(ridge.rim, ridge.colour * shade, 0.25f + 0.75f * depth);
            canvas.blend(column, row, body, row == first ? cover : 1.0f);
        }
    }
}

}  // namespace

void paintHills(Canvas& canvas)
{
    const Ridge far{470, 78, 36, 71u, Rgb{24, 18, 40}, Rgb{86, 70, 130}};
    const Ridge near{300, 44, 26, 83u, Rgb{8, 7, 15}, Rgb{50, 42, 84}};
    paintRidge(canvas, far);
    paintRidge(canvas, near);

    // A few farmhouses on the near slope.
    Rng rng(97);
    for (int i = 0; i < 14; ++i) {
        const int x = 8 + rng.below(270);
        const int y = static_cast<int>(ridgeTop(near, x)) + 4 + rng.below(14);
        const float warm = static_cast<float>(rng.range(0.5, 1.0));
        canvas.blendCell(x, y, Rgb{255, 196, 120} * warm, 0.9f);
    }
}

}  // namespace painter
