#include "Pictures.h"

namespace painter {

// Pixel by pixel: at this size any smoothing would only blur the bar, and the
// bullets' boxes cut the picture off after column 8.
QImage paintProjectile()
{
    const QRgb tip = qRgb(252, 66, 44);
    const QRgb red = qRgb(222, 30, 26);
    const QRgb shadowRed = qRgb(168, 18, 20);
    const QRgb core = qRgb(54, 10, 12);
    const QRgb tail = qRgb(196, 26, 22);

    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    img.setPixel(7, 4, tip);
    img.setPixel(7, 5, tip);
    for (int y = 6; y <= 10; ++y) {
        img.setPixel(6, y, red);
        img.setPixel(7, y, core);
        img.setPixel(8, y, shadowRed);
    }
    img.setPixel(7, 11, tail);
    return img;
}

}  // namespace painter
