#pragma once

#include <QImage>

namespace painter {

// Each sprite is painted at 'scale' (1 or 2) device pixels to a pixel of
// its layout: the sizes below are at scale 1.
QImage paintPlayer(int scale);               // 72 x 72, alpha 0 or 255
QImage paintEnemy(int scale);                // 72 x 72, alpha 0 or 255
QImage paintProjectile(int scale);           // 16 x 16, alpha 0 or 255
QImage paintBlast(int frame, int scale);     // frame 1..5, 72 x 72, soft alpha
QImage paintIcon(int size);          // the player's plane, size x size; soft edges from 64 up

// The desktop icon is painted at each of these sizes into icons/zardavi-SIZE.png.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 72, 96, 128, 256};

}  // namespace painter
