#pragma once

#include <QImage>

namespace painter {

QImage paintPlayer();                // 72 x 72, alpha 0 or 255
QImage paintEnemy();                 // 72 x 72, alpha 0 or 255
QImage paintProjectile();            // 16 x 16, alpha 0 or 255
QImage paintBlast(int frame);        // frame 1..5, 72 x 72, soft alpha
QImage paintIcon(int size);          // the player's plane, size x size; soft edges from 64 up

// The desktop icon is painted at each of these sizes into icons/zardavi-SIZE.png.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 72, 96, 128, 256};

}  // namespace painter
