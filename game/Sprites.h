// Moves shared by the rules: placing one sprite on another, parking sprites off
// stage, and the one collision test of the game.
#pragma once

#include "scene/Components.h"

namespace zardavi {

// Spent missiles and bullets wait here, left of the window; their Top stays.
inline constexpr int kParkedLeft = -400;
// Explosion frames out of play wait here.
inline constexpr int kParkedFrameLeft = -100;
// Every sprite's hit square, whatever its box size.
inline constexpr int kHitSquare = 72;

// X.Left := Y.Left, then X.Top := Y.Top.
inline void place(Picture& x, const Picture& y)
{
    x.setLeft(y.left());
    x.setTop(y.top());
}

inline void park(Picture& x) { x.setLeft(kParkedLeft); }
inline void parkFrame(Picture& x) { x.setLeft(kParkedFrameLeft); }

// Whether the top-left corner of `other` lies in the hit square of `sprite`,
// inclusive at both ends.
inline bool cornerInHitBox(const Picture& other, const Picture& sprite)
{
    return sprite.left() <= other.left() && other.left() <= sprite.left() + kHitSquare
        && sprite.top() <= other.top() && other.top() <= sprite.top() + kHitSquare;
}

} // namespace zardavi
