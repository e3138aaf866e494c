#include "screen/LargePageImage.h"

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace zardavi {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void unmapPixels(void* mapping)
{
    const auto* pixels = static_cast<Mapping*>(mapping);
    munmap(pixels->start, pixels->length);
    delete pixels;
}

} // namespace

QImage largePageImage(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const auto bitsPerPixel = static_cast<std::size_t>(QImage::toPixelFormat(format).bitsPerPixel());
    const std::size_t bytesPerLine = (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t length = (bytesPerLine * static_cast<std::size_t>(height) + page - 1) / page * page;

    // Map a huge page more than needed, so that the pixels can start on a
    // huge-page boundary, and give back what lies before and after them.
    const std::size_t span = length + kHugePage;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    const auto first = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (first + kHugePage - 1) & ~(kHugePage - 1);
    if (start > first)
        munmap(mapped, start - first);
    if (first + span > start + length)
        munmap(reinterpret_cast<void*>(start + length), first + span - (start + length));
    auto* pixels = reinterpret_cast<uchar*>(start);
    madvise(pixels, length, MADV_HUGEPAGE);

    return QImage(pixels, width, height, static_cast<qsizetype>(bytesPerLine), format, unmapPixels,
                  new Mapping{pixels, length});
}

} // namespace zardavi
