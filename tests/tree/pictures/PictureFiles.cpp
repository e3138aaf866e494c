/*
 * Finds the committed pictures under a directory fixed at build time and loads them as raw bytes,
 * PNG pixels or decoded JPEG pixels. A file that is missing or does not decode gives an empty
 * result, so callers check for an empty vector, a null image or a zero width before they read
 * pixels.
 */
#include "PictureFiles.h"

#include <turbojpeg.h>

#include <fstream>
#include <iterator>

namespace pictures {

std::string assetPath(const std::string& name)
{
    return std::string(ZARDAVI_ASSETS_DIR) + "/" + name;
}

std::string atScale(const std::string& name, int scale)
{
    if (scale == 1)
        return name;
    const size_t dot = name.rfind('.');
    // The scale goes in before the last dot, so the name needs one: substr throws when rfind has
    // found nothing.
    return name.substr(0, dot) + "@" + std::to_string(scale) + "x" + name.substr(dot);
}

std::vector<unsigned char> readBytes(const std::string& name)
{
    std::ifstream in(assetPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QImage loadPng(const std::string& name)
{
    const QImage image(QString::fromStdString(assetPath(name)), "PNG");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

RgbImage decodeJpeg(const std::vector<unsigned char>& bytes)
{
    RgbImage out;
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return out;
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(handle, bytes.data(), size, &width, &height, &subsampling, &colourspace) == 0) {
        std::vector<unsigned char> rgb(3 * static_cast<size_t>(width) * height);
        // Default flags: the smooth chroma upsampling an ordinary decoder uses.
        if (tjDecompress2(handle, bytes.data(), size, rgb.data(), width, 0, height, TJPF_RGB, 0) == 0) {
            // Set only once the whole decode succeeds, so a failure keeps the width and height at
            // 0.
            out.width = width;
            out.height = height;
            out.rgb = std::move(rgb);
        }
    }
    tjDestroy(handle);
    return out;
}

}  // namespace pictures
