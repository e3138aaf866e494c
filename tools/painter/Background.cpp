#include "Background.h"
#include "Noise.h"

#include <algorithm>

namespace painter {

namespace {

const Rgb kSlate{88, 97, 126};
const Rgb kLightSlate{154, 168, 195};
const Rgb kPaleBandLeft{152, 164, 190};
const Rgb kPaleBandRight{198, 207, 224};
const Rgb kFrameLine{238, 241, 248};

// The captions and the load gauge stand on these bands, so they only shade
// from left to right, with a bevel too faint to disturb small black letters.
void band(Canvas& canvas, int firstRow, int lastRow, Rgb left, Rgb right)
{
    const int rows = lastRow - firstRow;
    for (int y = firstRow * canvas.s; y < (lastRow + 1) * canvas.s; ++y) {
        const float row = static_cast<float>(canvas.logical(y) - firstRow);
        const float bevel = rows > 0 ? 5.0f - 10.0f * row / rows : 0.0f;
        for (int x = 0; x < canvas.w; ++x) {
            const Rgb c = mix(left, right, static_cast<float>(canvas.logical(x)) / (kBackgroundWidth - 1));
            canvas.at(x, y) = c + Rgb{bevel, bevel, bevel};
        }
    }
}

void line(Canvas& canvas, int row)
{
    for (int y = row * canvas.s; y < (row + 1) * canvas.s; ++y)
        for (int x = 0; x < canvas.w; ++x)
            canvas.at(x, y) = kFrameLine;
}

}  // namespace

void paintFrame(Canvas& canvas)
{
    band(canvas, 0, 24, kSlate, kLightSlate);
    line(canvas, 25);
    line(canvas, 31);
    band(canvas, 32, 56, kSlate, kLightSlate);
    line(canvas, 57);
    line(canvas, 742);
    band(canvas, 743, 767, kPaleBandLeft, kPaleBandRight);
}

// A photograph has grain; it also keeps the long gradients from banding.
void paintGrain(Canvas& canvas)
{
    Rng rng(7);
    for (Rgb& p : canvas.px) {
        const float g = static_cast<float>(rng.range(-2.5, 2.5));
        p = p + Rgb{g, g, g};
    }
}

QImage paintBackground(int scale)
{
    Canvas canvas(kBackgroundWidth, kBackgroundHeight, scale);
    paintSky(canvas);
    paintLightning(canvas);
    paintHills(canvas);
    paintCity(canvas);
    paintStrikeGlow(canvas);
    paintGrain(canvas);
    paintFrame(canvas);
    return canvas.toImage();
}

}  // namespace painter
