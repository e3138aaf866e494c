// The languages the game speaks: Hungarian, its own, whose texts are the
// source of every other, and those it has translations of. A language added
// here needs i18n/zardavi_<code>.ts beside the others (docs/translating.md).
#pragma once

#include <array>
#include <string_view>

namespace zardavi {

struct GameLanguage {
    // As zardavi.conf's language= and --language write it, and the .ts
    // file is named.
    std::string_view code;
    // Its own name for itself, as the settings window offers it.
    std::string_view name;
};

inline constexpr std::string_view kOwnLanguage = "hu";

inline constexpr std::array<GameLanguage, 2> kLanguages = {{
    {"hu", "magyar"},
    {"en", "English"},
}};

inline constexpr bool isGameLanguage(std::string_view code)
{
    for (const GameLanguage& language : kLanguages) {
        if (language.code == code)
            return true;
    }
    return false;
}

} // namespace zardavi
