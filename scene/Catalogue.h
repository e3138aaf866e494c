// The game screen as designed: its 31 components in drawing order.
#pragma once

#include "scene/Components.h"

#include <array>

namespace zardavi {

struct CatalogueEntry {
    const char* name;
    ComponentKind kind;
    Box box;              // for a label, the box of its design text
    PictureId picture;    // pictures only
    const char* text;     // labels only: the design text, UTF-8
};

inline constexpr int kComponentCount = 31;
inline constexpr int kPictureCount = 17;
inline constexpr int kLabelCount = 13;

// Each entry is drawn over all entries before it.
extern const std::array<CatalogueEntry, kComponentCount> kCatalogue;

// Every label starts with the window's font.
inline constexpr const char* kWindowFontName = "Tahoma";
inline constexpr int kWindowFontSize = 8;

} // namespace zardavi
