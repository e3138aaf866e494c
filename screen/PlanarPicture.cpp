/*
 * Converts a requested rectangle of the stored brightness and colour planes to RGB, a row at a
 * time, leaving the planes as they are.
 */
#include "screen/PlanarPicture.h"

#include <algorithm>

namespace zardavi {

namespace {

int clamped(int value) { return std::clamp(value, 0, 255); }

} // namespace

QImage PlanarPicture::rgb(const QRect& area) const
{
    // An area wholly outside the picture leaves nothing here, and the result is a null image.
    const QRect inside = area & QRect(0, 0, width_, height_);
    QImage image(inside.size(), QImage::Format_RGB32);
    for (int y = 0; y < inside.height(); ++y) {
        const int row = inside.top() + y;
        const unsigned char* luma = luma_.data() + std::size_t(row) * lumaStride_;
        const unsigned char* blue = blue_.data() + std::size_t(row / 2) * chromaStride_;
        const unsigned char* red = red_.data() + std::size_t(row / 2) * chromaStride_;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < inside.width(); ++x) {
            const int column = inside.left() + x;
            // The JFIF conversion, in 16-bit fixed point.
            const int bright = luma[column];
            // Four pixels share one colour sample: columns 6 and 7 of rows 4 and 5 read column 3
            // of colour row 2.
            const int cb = blue[column / 2] - 128;
            const int cr = red[column / 2] - 128;
            // Adding 32768, half of 65536, makes the shift round to nearest.
            out[x] = qRgb(clamped(bright + ((91881 * cr + 32768) >> 16)),
                          clamped(bright - ((22554 * cb + 46802 * cr - 32768) >> 16)),
                          clamped(bright + ((116130 * cb + 32768) >> 16)));
        }
    }
    return image;
}

} // namespace zardavi
