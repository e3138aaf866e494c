#include "screen/EmbeddedData.h"

#include <QResource>
#include <QString>

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace zardavi {

QByteArray embeddedBytes(const char* resource)
{
    const QResource file(QString::fromLatin1(resource));
    if (!file.isValid())
        return {};
    if (file.compressionAlgorithm() != QResource::NoCompression)
        return file.uncompressedData();
    // The array neither copies nor owns these bytes, which must stay registered while it is used.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size());
}

void letGoOfEmbedded(const char* resource)
{
    // A compressed resource's bytes are a copy on the heap, freed as such.
    const QResource file(QString::fromLatin1(resource));
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(file.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + static_cast<std::uintptr_t>(file.size())) / page * page;
    // The program's read-only pages were never written, so nothing is lost:
    // the kernel only forgets its mapping of them.
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

} // namespace zardavi
