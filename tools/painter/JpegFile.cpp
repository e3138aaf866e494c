/*
 * Compresses a picture in memory with TurboJPEG and opens the target only if that succeeds, so a
 * failed encode leaves an existing file alone.
 */
#include "JpegFile.h"

#include <QFile>

#include <turbojpeg.h>

namespace painter {

bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    // Rows can be padded to four bytes, hence the explicit pitch below: width 5 is 15 bytes in a
    // 16-byte row.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    if (!handle) {
        *error = QString::fromUtf8(tjGetErrorStr2(nullptr));
        return false;
    }
    // Null lets TurboJPEG allocate the output; tjFree releases it on success and failure alike.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // The accurate DCT: the one-pixel frame lines ring less with it.
    const int status = tjCompress2(handle, rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                                   rgb.height(), TJPF_RGB, &data, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    bool ok = status == 0;
    if (!ok)
        *error = QString::fromUtf8(tjGetErrorStr2(handle));
    if (ok) {
        QFile file(path);
        ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
        if (!ok)
            *error = file.errorString();
    }
    tjFree(data);
    tjDestroy(handle);
    return ok;
}

}  // namespace painter
