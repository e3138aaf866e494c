/*
 * Fills the canvas from the top through kCityLastRow, working out each pixel from its logical
 * position. A vertical gradient with a pink glow comes first, the cloud decks are blended over it
 * in table order, and horizon haze and lightning are added last, so they tint the clouds too.
 * Pixels are overwritten, so anything drawn on these rows has to come afterwards.
 */
#include "Background.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace painter {

namespace {

const Rgb kZenith{7, 7, 22};
const Rgb kMidSky{24, 20, 54};
const Rgb kLowSky{62, 36, 78};
const Rgb kCloudCore{12, 12, 34};
const Rgb kCloudEdge{84, 80, 150};
const Rgb kPinkGlow{232, 96, 160};
const Rgb kCityHaze{140, 64, 66};
const Rgb kFlashLight{140, 140, 230};
constexpr float kGlowX = 512.0f;
constexpr float kGlowY = 330.0f;

// Decks of cloud, back to front; each is noise cut at a threshold, so the
// masses get edges, and darkens towards its inside.
struct Deck {
    std::uint32_t key;
    double scaleX, scaleY;
    double threshold;
    double centreRow, spread;  // the deck is thickest around this row
    float opacity;
};

const Deck kDecks[] = {
    {13u, 420, 170, 0.50, 120, 260, 0.95f},
    {17u, 280, 120, 0.53, 320, 170, 0.92f},
    {19u, 210, 70, 0.56, 500, 110, 0.85f},
};

Rgb skyGradient(float t)
{
    // Both halves meet at kMidSky when t is 0.6; a t of 0.8 lies halfway from there to kLowSky.
    return t < 0.6f ? mix(kZenith, kMidSky, t / 0.6f) : mix(kMidSky, kLowSky, (t - 0.6f) / 0.4f);
}

}  // namespace

void paintSky(Canvas& canvas)
{
    for (int row = 0; row < (kCityLastRow + 1) * canvas.s; ++row) {
        const double y = canvas.logical(row);
        const float fy = static_cast<float>(y);
        const float t = std::min(1.0f, fy / kHorizonRow);
        for (int column = 0; column < canvas.w; ++column) {
            const double x = canvas.logical(column);
            const float fx = static_cast<float>(x);
            const float gx = (fx - kGlowX) / 290.0f;
            const float gy = (fy - kGlowY) / 160.0f;
            const float glow = std::exp(-(gx * gx + gy * gy));

            Rgb c = skyGradient(t) + kPinkGlow * (glow * 0.18f);
            for (const Deck& deck : kDecks) {
                // Bends the deck sideways with a separate noise: the keys used here, 20, 24 and
                // 26, match no deck's own key.
                const double wx = fractalNoise(x / 300.0, y / 200.0, 2, deck.key + 7u) - 0.5;
                const double u = x / deck.scaleX + 0.6 * wx;
                const double v = y / deck.scaleY;
                const double band = (y - deck.centreRow) / deck.spread;
                // The row bias runs from +0.07 at centreRow to almost -0.07 far away, so the first
                // deck needs noise above 0.43 at row 120 but about 0.57 far from it.
                const double d = fractalNoise(u, v, 7, deck.key) + 0.14 * std::exp(-band * band) - 0.07;
                const float cover = static_cast<float>(smoothstep(deck.threshold, deck.threshold + 0.05, d));
                if (cover <= 0.0f)
                    continue;
                // Cover is full 0.05 above the threshold while this ramp takes 0.2, which leaves a
                // lighter rim within the solid cloud.
                const float inside = static_cast<float>(smoothstep(deck.threshold, deck.threshold + 0.2, d));
                // Undersides catch the city's light; tops stay in shadow.
                const double below = fractalNoise(u, v + 6.0 / deck.scaleY, 4, deck.key);
                const float underside = static_cast<float>(std::clamp((d - below) * 5.0, 0.0, 1.0));
                // Can reach 1.1, so the colour mix below caps it at 1; the pink term uses it
                // uncapped.
                const float edge = (1.0f - inside) * 0.75f + underside * 0.35f;
                Rgb cloud = mix(kCloudCore, kCloudEdge, std::min(1.0f, edge)) * (0.75f + 0.5f * t);
                cloud = cloud + kPinkGlow * (glow * (0.12f + 0.55f * edge));
                c = mix(c, cloud, cover * deck.opacity);
            }

            // Haze is 0.5 on both sides of the horizon, so no seam shows; 50 logical rows higher
            // it has dropped to about 0.18.
            if (y < kHorizonRow)
                c = c + kCityHaze * (0.5f * std::exp(-(kHorizonRow - fy) / 50.0f));
            else
                c = c + kCityHaze * 0.5f;

            for (const Bolt& bolt : kBolts) {
                const float bx = (fx - bolt.fromX) / 130.0f;
                const float by = (fy - bolt.fromY) / 85.0f;
                c = c + kFlashLight * (std::exp(-(bx * bx + by * by)) * bolt.brightness * 0.22f);
            }
            canvas.at(column, row) = c;
        }
    }
}

}  // namespace painter
