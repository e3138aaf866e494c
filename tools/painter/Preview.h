#pragma once

#include <QImage>

#include <array>

namespace painter {

struct PictureSet {
    QImage background, player, enemy, projectile;
    std::array<QImage, 5> blasts;
};

// The pictures placed as in play, with stand-in captions and gauge, for
// judging them together. Needs a QGuiApplication for the lettering.
QImage paintPreview(const PictureSet& pictures);

}  // namespace painter
