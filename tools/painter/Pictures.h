#pragma once

#include <QImage>

namespace painter {

QImage paintPlayer();                // 72 x 72, alpha 0 or 255
QImage paintEnemy();                 // 72 x 72, alpha 0 or 255
QImage paintProjectile();            // 16 x 16, alpha 0 or 255
QImage paintBlast(int frame);        // frame 1..5, 72 x 72, soft alpha

}  // namespace painter
