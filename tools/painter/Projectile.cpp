#include "Pictures.h"

namespace painter {

namespace {

// One pixel of the bar's layout, 'scale' device pixels square.
void cell(QImage& img, int x, int y, QRgb colour, int scale)
{
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            img.setPixel(x * scale + dx, y * scale + dy, colour);
}

}  // namespace

// Pixel by pixel: at this size any smoothing would only blur the bar, and the
// bullets' boxes cut the picture off after column 8.
QImage paintProjectile(int scale)
{
    const QRgb tip = qRgb(252, 66, 44);
    const QRgb red = qRgb(222, 30, 26);
    const QRgb shadowRed = qRgb(168, 18, 20);
    const QRgb core = qRgb(54, 10, 12);
    const QRgb tail = qRgb(196, 26, 22);

    QImage img(16 * scale, 16 * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    cell(img, 7, 4, tip, scale);
    cell(img, 7, 5, tip, scale);
    for (int y = 6; y <= 10; ++y) {
        cell(img, 6, y, red, scale);
        cell(img, 7, y, core, scale);
        cell(img, 8, y, shadowRed, scale);
    }
    cell(img, 7, 11, tail, scale);
    return img;
}

}  // namespace painter
