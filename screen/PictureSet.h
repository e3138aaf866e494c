// The pictures the picture boxes show, ready to draw: the sprites in the
// premultiplied format Qt blends fastest, the photograph in the window's own
// 32-bit format, which a paint copies without converting it.
//
// Each picture is carried twice: as painted for an ordinary screen and at
// twice the density, for screens that draw more than one device pixel to a
// scene pixel. Only the set a screen needs is decoded, when first asked for:
// on an ordinary screen the larger set never costs time or memory. The
// ordinary set may be decoded ahead, while Qt starts, so that the first
// frame does not wait for it.
#pragma once

#include "scene/Components.h"

#include <QImage>

#include <array>
#include <string>

namespace zardavi {

class PictureSet {
public:
    // Starts decoding the set for an ordinary screen on a thread of its own,
    // which ends once it is done; the first PictureSet to want that set takes
    // it. Called once, before the QApplication, whose start takes ten times
    // as long as the pictures.
    static void decodeAhead();

    // Decodes the set for 'density' (1 or 2) now, if it is not yet; throws
    // when one of its pictures cannot be decoded, which only a damaged build
    // does. Without it a set is decoded when first drawn or asked for. The
    // ordinary set decoded ahead and not wanted for density 2 is let go.
    void decode(int density) const;

    // The set that serves drawing at 'scale' device pixels to a scene pixel:
    // the finer one whenever the scene is drawn larger than its own pixels,
    // scaled down smoothly where the scale lies between 1 and 2.
    static int densityFor(double scale) { return scale > 1.0 ? 2 : 1; }

    // The density the pictures wanted at 'wanted' really come in, decoding
    // that set on first use: should it not decode, the other stands in.
    int density(int wanted) const;
    // A picture's size in its own pixels at density(wanted).
    QSize size(PictureId id, int wanted = 1) const;
    // The part 'area' (in the picture's pixels at density(wanted)) of a
    // picture, drawn where the picture's top-left corner is at 'corner' in
    // the painter's scene pixels, with its transparency.
    void draw(QPainter& painter, PictureId id, int wanted, QPointF corner, const QRect& area) const;
    // A picture as an image at density(wanted).
    const QImage& image(PictureId id, int wanted = 1) const;

private:
    struct Set {
        std::array<QImage, 9> images;
        bool tried = false;
        bool complete = false;
        std::string missing;  // the picture that did not decode
    };
    struct Ahead;
    static Ahead& ahead();
    static Set decodeSet(int density);
    bool load(int density) const;

    mutable std::array<Set, 2> sets_;
};

} // namespace zardavi
