// Decodes the sprites, PNG with alpha, with libpng itself: Qt's own reader
// first loads every image-format plugin on the system to ask it about the
// data, which the game would pay for in memory and start-up
// (docs/performance.md).
#pragma once

#include <QByteArray>
#include <QImage>

namespace zardavi {

// Premultiplied ARGB, ready to draw; a null image when the bytes are not a
// PNG that can be decoded.
QImage decodePng(const QByteArray& bytes);

} // namespace zardavi
