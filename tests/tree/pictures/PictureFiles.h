#pragma once

#include <QImage>
#include <QRgb>

#include <string>
#include <vector>

// Loading the committed pictures for the tests. PNGs go through QImage;
// the JPEG is decoded with TurboJPEG, as Qt's JPEG reader is a plugin.
namespace pictures {

std::string assetPath(const std::string& name);

// The file of a picture painted at 'scale' (1 or 2): "player.png" at 1,
// "player@2x.png" at 2.
std::string atScale(const std::string& name, int scale);
std::vector<unsigned char> readBytes(const std::string& name);

// Format_ARGB32 (not premultiplied), or a null image when missing.
QImage loadPng(const std::string& name);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // three bytes a pixel, rows packed

    QRgb at(int x, int y) const
    {
        const size_t i = 3 * (static_cast<size_t>(y) * width + x);
        return qRgb(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
};

// Empty image when the bytes do not decode.
RgbImage decodeJpeg(const std::vector<unsigned char>& bytes);

}  // namespace pictures
