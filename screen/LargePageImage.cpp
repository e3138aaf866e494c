/*
 * Allocates an image's pixels on a 2 MiB boundary, asks the kernel for huge pages and wraps the
 * memory in a QImage that frees it with its last copy. The pixels start uninitialised.
 */
#include "screen/LargePageImage.h"

#include <cstddef>
#include <cstdlib>

#include <sys/mman.h>

namespace zardavi {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

QImage largePageImage(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const auto bitsPerPixel = static_cast<std::size_t>(QImage::toPixelFormat(format).bitsPerPixel());
    // Rows are padded to whole 4-byte words: 5 pixels of 24 bits take (120 + 31) / 32 * 4 = 16
    // bytes.
    const std::size_t bytesPerLine = (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
    const std::size_t length = bytesPerLine * static_cast<std::size_t>(height);

    // Starting on a huge-page boundary, the pixels fill whole huge pages.
    void* pixels = nullptr;
    if (posix_memalign(&pixels, kHugePage, length) != 0)
        return {};
    // Only a hint: if it is refused, the memory still works in ordinary pages, so the result is
    // ignored.
    madvise(pixels, length, MADV_HUGEPAGE);
    return QImage(
        static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(bytesPerLine), format,
        [](void* memory) { std::free(memory); }, pixels);
}

} // namespace zardavi
