// Decodes the background photograph, a baseline JPEG, with libjpeg-turbo
// through its libjpeg interface, which leaves less of the library resident
// than TurboJPEG's.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zardavi {

// The photograph in QImage::Format_RGB32; a null image when the bytes are
// not a JPEG that can be decoded.
QImage decodeJpeg(const QByteArray& bytes);

} // namespace zardavi
