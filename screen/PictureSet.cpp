#include "screen/PictureSet.h"

#include <QColor>

namespace zardavi {

namespace {

// Stand-in until the painted pictures are embedded: a plain fill the size of
// the box that shows it, so the scene can be laid out and tested.
QPixmap plainFill(int width, int height, QColor colour)
{
    QPixmap fill(width, height);
    fill.fill(colour);
    return fill;
}

} // namespace

PictureSet::PictureSet()
{
    pixmaps_[static_cast<std::size_t>(PictureId::Background)] = plainFill(1024, 768, QColor(20, 18, 48));
    pixmaps_[static_cast<std::size_t>(PictureId::PlayerPlane)] = plainFill(72, 72, QColor(40, 160, 60));
    pixmaps_[static_cast<std::size_t>(PictureId::EnemyPlane)] = plainFill(72, 72, QColor(200, 30, 30));
    pixmaps_[static_cast<std::size_t>(PictureId::Projectile)] = plainFill(9, 16, QColor(220, 40, 40));
    for (auto id : {PictureId::Blast1, PictureId::Blast2, PictureId::Blast3, PictureId::Blast4, PictureId::Blast5})
        pixmaps_[static_cast<std::size_t>(id)] = plainFill(65, 65, QColor(255, 160, 30));
}

} // namespace zardavi
