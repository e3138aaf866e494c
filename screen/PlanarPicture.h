// A photograph kept as its JPEG holds it before colour conversion: the
// brightness of every pixel and the colour of every 2 × 2 block, 1.5 bytes a
// pixel where 24-bit RGB takes 3. The background at twice the density is
// kept so (4.7 MB instead of 9.4): a larger screen's window store already
// takes four times the memory, and what is drawn of the photograph each
// second is a few boxes, converted as they are drawn.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <vector>

namespace zardavi {

class PlanarPicture {
public:
    bool isNull() const { return width_ == 0; }
    QSize size() const { return {width_, height_}; }

    // The pixels of 'area' (inside the picture) in 32-bit RGB.
    QImage rgb(const QRect& area) const;

private:
    friend PlanarPicture decodeJpegPlanar(const QByteArray& bytes);

    int width_ = 0;
    int height_ = 0;
    int lumaStride_ = 0;   // a multiple of 16, as the decoder writes whole blocks
    int chromaStride_ = 0; // half the luma stride
    std::vector<unsigned char> luma_, blue_, red_;
};

// A null picture when the bytes are not a baseline JPEG with its colour
// halved both ways (4:2:0) that can be decoded.
PlanarPicture decodeJpegPlanar(const QByteArray& bytes);

} // namespace zardavi
