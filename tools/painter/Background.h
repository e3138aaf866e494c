#pragma once

#include "Canvas.h"

#include <QImage>

namespace painter {

inline constexpr int kBackgroundWidth = 1024;
inline constexpr int kBackgroundHeight = 768;
inline constexpr int kHorizonRow = 600;    // where the bolts strike and the city begins
inline constexpr int kCityLastRow = 741;   // the last row above the bottom frame line

// A bolt runs from a flash inside the clouds towards its end point; the ones
// that strike end below the horizon, behind the city.
struct Bolt {
    float fromX, fromY, toX, toY;
    float width;
    float brightness;
    unsigned key;
};

inline constexpr Bolt kBolts[] = {
    {560, 190, 588, 612, 2.0f, 1.00f, 11},
    {215, 95, 318, 612, 1.7f, 0.90f, 23},
    {800, 120, 858, 612, 1.6f, 0.85f, 37},
    {925, 70, 1012, 330, 1.4f, 0.60f, 41},
    {105, 130, 30, 430, 1.3f, 0.55f, 53},
    {420, 75, 345, 275, 1.2f, 0.50f, 67},
};

void paintSky(Canvas& canvas);
void paintLightning(Canvas& canvas);
void paintHills(Canvas& canvas);
void paintCity(Canvas& canvas);
void paintStrikeGlow(Canvas& canvas);  // over the city, where bolts meet it
void paintGrain(Canvas& canvas);
void paintFrame(Canvas& canvas);

// 1024 x 768 times 'scale' (1 or 2), Format_RGB888.
QImage paintBackground(int scale);

}  // namespace painter
