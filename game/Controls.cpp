// The pilot's seven keys. Only these lower-case characters act; the move keys
// test the plane's position before the move.
#include "game/Unit1.h"

namespace zardavi {

namespace {
constexpr int kStep = 5;
} // namespace

void TForm1::FormKeyPress(char32_t key)
{
    // While the pair hangs under the wings it moves with the plane.
    auto moveMissiles = [this](int dx, int dy) {
        if (state.MissilesAway != 0)
            return;
        Image4.setLeft(Image4.left() + dx);
        Image5.setLeft(Image5.left() + dx);
        Image4.setTop(Image4.top() + dy);
        Image5.setTop(Image5.top() + dy);
    };

    switch (key) {
    case U'a':
        if (Image2.left() > 10) {
            Image2.setLeft(Image2.left() - kStep);
            moveMissiles(-kStep, 0);
        }
        break;
    case U'd':
        if (Image2.left() < 930) {
            Image2.setLeft(Image2.left() + kStep);
            moveMissiles(+kStep, 0);
        }
        break;
    case U'w':
        if (Image2.top() > 400) {
            Image2.setTop(Image2.top() - kStep);
            moveMissiles(0, -kStep);
        }
        break;
    case U's':
        if (Image2.top() < 650) {
            Image2.setTop(Image2.top() + kStep);
            moveMissiles(0, +kStep);
        }
        break;
    case U'f':
        Launch();
        break;
    case U'i':
        shell_.showInfoWindow();
        break;
    case U'q':
        shell_.closeGameWindow();
        break;
    default:
        break;
    }
}

} // namespace zardavi
