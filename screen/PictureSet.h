// The pictures the picture boxes show, ready to draw.
#pragma once

#include "screen/Components.h"

#include <QPixmap>

#include <array>

namespace zardavi {

class PictureSet {
public:
    PictureSet();
    const QPixmap& pixmap(PictureId id) const { return pixmaps_[static_cast<std::size_t>(id)]; }

private:
    std::array<QPixmap, 9> pixmaps_;
};

} // namespace zardavi
