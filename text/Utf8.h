// UTF-8 read strictly, for the files the game reads: a replay's texts must be
// exactly what the game wrote, and a line quoting a settings file must not
// hand a terminal bytes it would act on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zardavi {

// The character whose encoding starts at `at`, and moves `at` past it; none
// (and `at` unmoved) for anything malformed, overlong, a surrogate or out of
// range.
inline std::optional<char32_t> decodeUtf8At(std::string_view bytes, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > bytes.size())
        return std::nullopt;
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return std::nullopt;
    at += length;
    return code;
}

// TEXT as a line may quote it: control characters (C0, DEL and C1, which a
// terminal takes for commands), a NUL and every byte of a malformed sequence
// as \xNN, and the backslash as \\ so that the two cannot be confused; the
// rest, letters with accents included, as it is.
inline std::string shownInLine(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t from = at;
        const std::optional<char32_t> c = decodeUtf8At(text, at);
        if (c && *c != U'\\' && *c >= 0x20 && !(*c >= 0x7F && *c < 0xA0)) {
            out.append(text.substr(from, at - from));
            continue;
        }
        if (c && *c == U'\\') {
            out += "\\\\";
            continue;
        }
        // A control character is one byte, or two for C1; a malformed
        // sequence is shown a byte at a time, and reading starts again after it.
        const std::size_t end = c ? at : from + 1;
        for (std::size_t k = from; k < end; ++k) {
            const auto b = static_cast<unsigned char>(text[k]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
        at = end;
    }
    return out;
}

} // namespace zardavi
