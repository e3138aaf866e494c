// Where the game's own notices stand over the scene: in the room the
// design's labels leave free, in the scene's pixels, each with the height of
// its letters. tests/widgets/text_boxes_test.cpp holds every notice in every
// language and at every scale to its room, and each room clear of the labels.
#pragma once

#include <QRectF>

namespace zardavi {

struct NoticeRoom {
    QRectF room;
    double textPixels;
};

// A moment's notice (m, v): in the top bar's second row, between the hits
// and the lives, above the status line.
inline const NoticeRoom kMomentRoom{{96, 26, 432, 44}, 20};
// A slowed game's speed on its end screen: in the first row, between the
// missile count and the quit hint.
inline const NoticeRoom kSpeedRoom{{660, 2, 152, 34}, 14};
// The line under the end texts ("Kilépés: \" q \"" stands at 296).
inline const NoticeRoom kEndLineRoom{{0, 340, 1024, 50}, 22};

} // namespace zardavi
