// The pictures the picture boxes show, ready to draw: the sprites in the
// premultiplied format Qt blends fastest, the photograph in 24-bit RGB, which
// it copies nearly as fast and which takes a quarter less memory than the
// 32-bit form (0.8 MB of the game's footprint).
//
// Each picture is carried twice: as painted for an ordinary screen and at
// twice the density, for screens that draw more than one device pixel to a
// scene pixel. Only the set a screen needs is decoded, when first asked for:
// on an ordinary screen the larger set never costs time or memory.
#pragma once

#include "screen/Components.h"

#include <QImage>

#include <array>
#include <string>

namespace zardavi {

class PictureSet {
public:
    // Decodes the set for 'density' (1 or 2) at once; throws when one of its
    // pictures cannot be decoded, which only a damaged build does.
    explicit PictureSet(int density = 1);

    // The set that serves drawing at 'scale' device pixels to a scene pixel:
    // the finer one whenever the scene is drawn larger than its own pixels,
    // scaled down smoothly where the scale lies between 1 and 2.
    static int densityFor(double scale) { return scale > 1.0 ? 2 : 1; }

    // A picture at 'density' device pixels to a scene pixel, decoding its set
    // on first use; should that set not decode, the other one stands in
    // (check with density()).
    const QImage& image(PictureId id, int density = 1) const;
    // The density image(id, density) really gives.
    int density(int wanted) const;

private:
    struct Set {
        std::array<QImage, 9> images;
        bool tried = false;
        bool complete = false;
        std::string missing;  // the picture that did not decode
    };
    bool load(int density) const;

    mutable std::array<Set, 2> sets_;
};

} // namespace zardavi
