#include "settings/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zardavi {

namespace {

// Named keys a game might be played with; a letter, a digit or a sign is
// its own name.
constexpr std::array<std::string_view, 17> kNamed = {
    "Left", "Right", "Up", "Down", "Space", "Esc", "Tab", "Backspace", "Return",
    "Enter", "Ins", "Del", "Home", "End", "PgUp", "PgDown", "Pause",
};

constexpr int kFunctionKeys = 35;

bool lowerEqual(char x, char y)
{
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
}

} // namespace

bool sameKey(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), lowerEqual);
}

std::optional<std::string> keyName(std::string_view written)
{
    if (written.size() == 1) {
        const auto c = static_cast<unsigned char>(written[0]);
        // A comma and a plus would need QKeySequence's own escaping.
        if (std::isgraph(c) && c != ',' && c != '+')
            return std::string(1, static_cast<char>(std::toupper(c)));
        return std::nullopt;
    }
    for (std::string_view name : kNamed) {
        if (sameKey(name, written))
            return std::string(name);
    }
    if (written.size() >= 2 && lowerEqual(written[0], 'F')) {
        const std::string_view digits = written.substr(1);
        if (digits[0] != '0' && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })
            && digits.size() <= 2) {
            const int number = std::stoi(std::string(digits));
            if (number <= kFunctionKeys)
                return "F" + std::string(digits);
        }
    }
    return std::nullopt;
}

} // namespace zardavi
