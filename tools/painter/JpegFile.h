#pragma once

#include <QImage>
#include <QString>

namespace painter {

// Baseline JFIF, 4:2:0, no comment: the kind of file the game's decoder
// expects. Returns false and fills `error` when TurboJPEG refuses.
bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error);

}  // namespace painter
