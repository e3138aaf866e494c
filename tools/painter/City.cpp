/*
 * Paints the city and its wet street over what the canvas already holds, from back to front. Two
 * layers grow side by side: the colours on the canvas and, in lights, how strongly each device
 * pixel shines. Each row of buildings covers the colours and puts out the lights behind it, then
 * adds its own windows. The street mirrors the finished rows, and bloom comes last, turning the
 * gathered lights into halos.
 */
#include "Background.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace painter {

namespace {

// Rows of buildings from the far skyline to the street at the bottom; each
// row stands lower and bigger, which reads as looking down over the city.
struct Row {
    int firstX;
    int topMin, topMax;
    int widthMin, widthMax;
    int windowW, windowH, pitchX, pitchY;
    // Share of kHaze mixed into walls, roofs and masts; it also dims the windows, to 0.65 at a
    // haze of 0.50.
    float haze;
    std::uint32_t key;
};

// Order matters: later rows paint over earlier ones, and the first alone gets the towers and the
// sloping left end.
const Row kRows[] = {
    {392, 560, 597, 6, 20, 1, 1, 3, 3, 0.50f, 101u},
    {0, 598, 620, 9, 26, 1, 1, 3, 3, 0.40f, 103u},
    {0, 620, 646, 13, 34, 2, 1, 4, 3, 0.28f, 107u},
    {0, 648, 678, 18, 46, 2, 2, 5, 4, 0.15f, 109u},
    {0, 680, 708, 24, 60, 3, 2, 6, 5, 0.05f, 113u},
};

constexpr int kStreetRow = 716;

const Rgb kHaze{52, 32, 64};
const Rgb kStreetGlow{255, 140, 60};
const Rgb kWindowColours[] = {
    {255, 214, 130}, {255, 184, 96}, {255, 236, 190}, {206, 224, 255}, {160, 232, 226},
};

// Downtown: the far row rises into towers around the middle right.
int extraHeight(int x)
{
    // A bell curve: 48 rows extra at column 720, 17 at 600 or 840, and next to nothing far from
    // there.
    const float u = (x - 720.0f) / 120.0f;
    return static_cast<int>(48.0f * std::exp(-u * u));
}

// Buildings, windows and lamps are laid out in whole logical pixels, each
// filling its scale x scale device pixels; light, glow and reflections are
// worked out for every device pixel.
struct CityPainter {
    Canvas& canvas;
    // Same device size as the canvas, since street and bloom pair the two pixel by pixel.
    Field lights;

    // Replaces the light where addLight adds to it. Field::at checks no bounds, so the logical
    // pixel must lie on the canvas.
    void setLight(int x, int y, float value)
    {
        for (int dy = 0; dy < canvas.s; ++dy)
            for (int dx = 0; dx < canvas.s; ++dx)
                lights.at(x * canvas.s + dx, y * canvas.s + dy) = value;
    }

    void addLight(int x, int y, float value)
    {
        for (int dy = 0; dy < canvas.s; ++dy)
            for (int dx = 0; dx < canvas.s; ++dx)
                lights.at(x * canvas.s + dx, y * canvas.s + dy) += value;
    }

    // Lights up to 90 rows above the given one, fading to about a third every 16 rows upwards. It
    // has to run before the buildings meant to stand in front of it; the noise makes it patchy
    // along the row.
    void glowBehind(int row, float strength, std::uint32_t key)
    {
        const int s = canvas.s;
        for (int y = std::max(0, row - 90) * s; y < row * s && y < (kCityLastRow + 1) * s; ++y) {
            const float fall = std::exp(-static_cast<float>(row - canvas.logical(y)) / 16.0f);
            for (int x = 0; x < canvas.w; ++x) {
                const float patch = static_cast<float>(0.45 + fractalNoise(canvas.logical(x) / 60.0, row, 3, key));
                canvas.at(x, y) = canvas.at(x, y) + kStreetGlow * (strength * fall * patch);
            }
        }
    }

    // Fills the front down to the last city row, so nothing behind shows through below the roof.
    // All random draws come from the row's one generator: adding, dropping or reordering a draw
    // changes the rest of that row.
    void building(const Row& row, Rng& rng, int left, int width, int top)
    {
        const float shade = static_cast<float>(rng.range(0.7, 1.3));
        const Rgb wall = mix(Rgb{11, 10, 21} * shade, kHaze, row.haze);
        const Rgb roofRim = mix(Rgb{64, 58, 110}, kHaze, row.haze);
        for (int y = top; y <= kCityLastRow; ++y) {
            for (int x = left; x < left + width && x < canvas.columns(); ++x) {
                Rgb c = wall;
                if (y == top)
                    c = roofRim;
                else if (x == left)
                    c = mix(wall, roofRim, 0.3f);
                canvas.blendCell(x, y, c, 1.0f);
                if (canvas.insideCell(x, y))
                    setLight(x, y, 0.0f);  // hidden lamps behind must not bloom
            }
        }
        windows(row, rng, left, width, top);

        // The tallest get a mast with a warning lamp.
        if (top < 575 && rng.unit() < 0.45) {
            const int mx = left + width / 2;
            const int mastTop = top - 6 - rng.below(10);
            for (int y = mastTop; y < top; ++y)
                canvas.blendCell(mx, y, mix(Rgb{40, 34, 60}, kHaze, row.haze), 1.0f);
            canvas.blendCell(mx, mastTop - 1, Rgb{255, 50, 40}, 1.0f);
            addLight(mx, mastTop - 1, 1.5f);
        }
    }

    // Three kinds of front: a grid of flats, offices lit floor by floor in
    // ribbons, and a few nearly dark blocks.
    void windows(const Row& row, Rng& rng, int left, int width, int top)
    {
        // Of ten values, 0 to 2 give ribbons, 9 a dark block with 6% of its windows lit, and the
        // rest flats.
        const int kind = rng.below(10);
        const bool ribbons = kind < 3;
        const float litShare = kind == 9 ? 0.06f : static_cast<float>(rng.range(0.2, 0.6));
        const Rgb tint = kWindowColours[rng.below(5)];
        const float dim = 1.0f - 0.7f * row.haze;
        // A ribbon window is as wide as its pitch, so neighbours touch and a lit floor becomes one
        // unbroken strip.
        const int windowW = ribbons ? row.pitchX : row.windowW;
        for (int wy = top + 3; wy + row.windowH <= kCityLastRow + 1; wy += row.pitchY) {
            const bool floorLit = ribbons ? rng.unit() < 0.55 : rng.unit() < 0.08;
            const bool floorDark = !ribbons && rng.unit() < 0.15;
            // Starts two columns in and stops one short of the right edge, leaving a strip of wall
            // on both sides.
            for (int wx = left + 2; wx + windowW <= left + width - 1; wx += row.pitchX) {
                const bool lit = !floorDark && (ribbons ? floorLit : (floorLit || rng.unit() < litShare));
                const Rgb colour = rng.unit() < 0.85 ? tint : kWindowColours[rng.below(5)];
                const float bright = lit ? static_cast<float>(rng.range(0.6, 1.0)) * dim : 0.0f;
                for (int y = wy; y < wy + row.windowH; ++y) {
                    for (int x = wx; x < wx + windowW; ++x) {
                        if (!canvas.insideCell(x, y) || x >= left + width - 1)
                            continue;
                        if (lit) {
                            canvas.blendCell(x, y, colour, bright);
                            addLight(x, y, bright);
                        } else {
                            canvas.blendCell(x, y, Rgb{34, 30, 52}, 0.3f * dim);
                        }
                    }
                }
            }
        }
    }

    // Lays buildings from left to right until the canvas is full. Positions and draws are in
    // logical pixels, so the layout does not depend on the scale.
    void row(const Row& row)
    {
        Rng rng(row.key);
        // Starts left of firstX by a random amount, so that a row from column 0 may open with a
        // building cut by the edge.
        int x = row.firstX - rng.below(row.widthMax);
        while (x < canvas.columns()) {
            const int width = row.widthMin + rng.below(row.widthMax - row.widthMin + 1);
            int top = row.topMin + rng.below(row.topMax - row.topMin + 1);
            // Compares addresses, so the row must be passed as the element of kRows itself; a copy
            // would lose the towers.
            if (&row == &kRows[0]) {
                top -= extraHeight(x + width / 2) * (rng.unit() < 0.8 ? 1 : 0);
                // Let the skyline sink into the hills on the left.
                top += static_cast<int>(std::max(0.0f, 460.0f - x) * 0.25f);
            }
            building(row, rng, x, width, top);
            // Overlaps the next building by less than a quarter of the width, so no gaps open and
            // x always moves on.
            x += width - rng.below(std::max(1, width / 4));
        }
    }

    // A wet street: it mirrors the nearest buildings, carries the light
    // trails of cars, and lamps stand along its far kerb.
    void street()
    {
        const int s = canvas.s;
        for (int y = kStreetRow * s; y < (kCityLastRow + 1) * s; ++y) {
            // At scale 1, row 716 reads row 715 and row 741 reads row 690. The source is always
            // above the street, so no reflection is read back while the street is being written.
            const int mirror = 2 * kStreetRow * s - y - 1;
            for (int x = 0; x < canvas.w; ++x) {
                const double wave = std::sin(canvas.logical(y) * 0.9 + canvas.logical(x) * 0.021);
                // Shifts the sample sideways by up to two whole logical pixels, the same distance
                // at either scale.
                const int ripple = static_cast<int>(std::lround(1.5 * wave)) * s;
                const int sx = std::clamp(x + ripple, 0, canvas.w - 1);
                const Rgb road{18, 14, 24};
                // Replaces what was there, so trails and lamps must be drawn after this loop.
                canvas.at(x, y) = road + canvas.at(sx, mirror) * 0.32f;
                lights.at(x, y) += lights.at(sx, mirror) * 0.3f;
            }
        }
        const struct {
            int y;
            Rgb colour;
            float strength;
        } trails[] = {{725, {255, 40, 30}, 0.9f}, {727, {255, 70, 40}, 0.6f}, {733, {255, 240, 200}, 0.9f}, {735, {255, 220, 160}, 0.7f}};
        Rng rng(131);
        for (const auto& trail : trails) {
            int x = rng.below(60);
            while (x < canvas.columns()) {
                const int length = 40 + rng.below(160);
                for (int i = 0; i < length && x + i < canvas.columns(); ++i) {
                    // Fades in and out over 12 pixels at each end; the shortest trail is 40 long,
                    // so the two ramps never meet.
                    const float ends = static_cast<float>(smoothstep(0, 12, i) * smoothstep(0, 12, length - i));
                    canvas.blendCell(x + i, trail.y, trail.colour, trail.strength * ends);
                    addLight(x + i, trail.y, 0.6f * trail.strength * ends);
                }
                x += length + 20 + rng.below(90);
            }
        }
        for (int lx = 14; lx < canvas.columns(); lx += 46) {
            const int ly = kStreetRow + 3;
            canvas.blendCell(lx, ly, Rgb{255, 236, 190}, 1.0f);
            canvas.blendCell(lx + 1, ly, Rgb{255, 210, 140}, 0.8f);
            // Three times the light of the brightest window, which gives lamps the larger halo.
            addLight(lx, ly, 3.0f);
            // The lamp's reflection: a streak down the wet road, one logical pixel wide, fading to
            // about a third every 8 rows.
            for (int y = (ly + 1) * s; y < (kCityLastRow + 1) * s; ++y) {
                const float fall = std::exp(-static_cast<float>(canvas.logical(y) - ly) / 8.0f);
                for (int x = lx * s; x < (lx + 1) * s; ++x)
                    canvas.at(x, y) = canvas.at(x, y) + Rgb{120, 80, 40} * (0.6f * fall);
            }
        }
    }

    // Light scatters in the wet, hazy air: a tight halo and a wide one.
    void bloom()
    {
        // blur works in place, so each halo starts from its own copy of the lights. The radii grow
        // with the scale to keep the halos equally wide in the picture.
        Field tight = lights;
        tight.blur(2 * canvas.s);
        Field wide = lights;
        wide.blur(9 * canvas.s);
        canvas.addLight(tight, Rgb{255, 190, 120}, 0.6f);
        canvas.addLight(wide, Rgb{255, 150, 90}, 1.5f);
    }
};

}  // namespace

void paintCity(Canvas& canvas)
{
    CityPainter city{canvas, Field(canvas.w, canvas.h)};
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (i > 0)
            city.glowBehind(kRows[i].topMax + 6, 0.17f, kRows[i].key);
        city.row(kRows[i]);
    }
    // Comes before the street so that the mirrored rows already carry this glow.
    city.glowBehind(kStreetRow + 4, 0.3f, 127u);
    city.street();
    city.bloom();
}

}  // namespace painter
