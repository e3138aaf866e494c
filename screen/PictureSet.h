// The pictures the picture boxes show, ready to draw: the sprites in the
// premultiplied format Qt blends fastest, the photograph in 24-bit RGB, which
// it copies nearly as fast and which takes a quarter less memory than the
// 32-bit form (0.8 MB of the game's footprint).
#pragma once

#include "screen/Components.h"

#include <QImage>

#include <array>

namespace zardavi {

class PictureSet {
public:
    PictureSet();
    const QImage& image(PictureId id) const { return images_[static_cast<std::size_t>(id)]; }

private:
    std::array<QImage, 9> images_;
};

} // namespace zardavi
