#pragma once

#include <QImage>

#include <vector>

namespace painter {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a * (1.0f - t) + b * t; }

// One channel of floats, used for masks and light that is blurred into glow.
class Field {
public:
    Field(int width, int height) : w(width), h(height), v(static_cast<size_t>(width) * height, 0.0f) {}

    float& at(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
    float at(int x, int y) const { return v[static_cast<size_t>(y) * w + x]; }

    // Three box passes each way: close enough to a Gaussian of the same
    // spread and cheap at the radii a 1024-wide glow needs.
    void blur(int radius);

    // Reads the alpha of a picture painted with QPainter.
    static Field fromAlpha(const QImage& image);

    int w, h;
    std::vector<float> v;
};

// Colours in 0..255 floats; light is added freely and clipped only on output.
// A canvas of 'scale' device pixels to every pixel of the picture's layout
// (its logical pixels): the same picture, painted finer.
class Canvas {
public:
    Canvas(int width, int height, int scale = 1)
        : w(width * scale), h(height * scale), s(scale), px(static_cast<size_t>(w) * h) {}

    Rgb& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    const Rgb& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

    // The logical position a device row or column samples: its centre, in
    // the units of the layout; at scale 1 exactly the index itself.
    double logical(int device) const { return (device + 0.5) / s - 0.5; }
    int columns() const { return w / s; }  // in logical pixels
    bool insideCell(int x, int y) const { return x >= 0 && y >= 0 && x < w / s && y < h / s; }

    void blend(int x, int y, Rgb colour, float alpha);
    // Blends every device pixel of the logical pixel x, y.
    void blendCell(int x, int y, Rgb colour, float alpha);
    void addLight(const Field& light, Rgb tint, float strength);
    QImage toImage() const;  // Format_RGB888

    int w, h;
    int s;
    std::vector<Rgb> px;
};

}  // namespace painter
