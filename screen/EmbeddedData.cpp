/*
 * Looks up a Qt resource and returns its bytes, unpacking them into new memory only when they are
 * stored compressed.
 */
#include "screen/EmbeddedData.h"

#include <QResource>
#include <QString>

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

} // namespace zardavi
