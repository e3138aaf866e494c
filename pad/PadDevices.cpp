/*
 * Decides what is a pad from the kernel's text alone. hasPadButtons parses a key bitmap and tests
 * the pad range of bits; announcesPad feeds it the KEY= line of a message, and padPresent the
 * capabilities/key file of each input device. No state is kept between calls, and text that cannot
 * be read or parsed counts as no pad.
 */
#include "pad/PadDevices.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zardavi {

namespace {

constexpr unsigned kFirstPadButton = 0x120; // BTN_JOYSTICK
constexpr unsigned kLastPadButton = 0x13e;  // BTN_THUMBR
constexpr unsigned kBitsPerWord = sizeof(long) * CHAR_BIT;

} // namespace

bool hasPadButtons(std::string_view keyBitmap)
{
    std::vector<unsigned long long> words;
    std::size_t at = 0;
    while (at < keyBitmap.size()) {
        const std::size_t end = std::min(keyBitmap.find(' ', at), keyBitmap.size());
        const std::string word(keyBitmap.substr(at, end - at));
        if (!word.empty()) {
            try {
                words.push_back(std::stoull(word, nullptr, 16));
            } catch (const std::exception&) {
                return false;
            }
        }
        at = end + 1;
    }
    for (unsigned bit = kFirstPadButton; bit <= kLastPadButton; ++bit) {
        // The last word printed holds bits 0 upwards.
        const std::size_t fromEnd = bit / kBitsPerWord;
        // With 64-bit longs, bit 0x130 (304) is bit 48 of the fifth word from the end: 304 / 64 =
        // 4, 304 % 64 = 48. A bitmap with fewer words lacks that bit, hence the size test before
        // the index is used.
        if (fromEnd < words.size() && (words[words.size() - 1 - fromEnd] >> (bit % kBitsPerWord)) & 1)
            return true;
    }
    return false;
}

bool announcesPad(std::string_view message)
{
    bool added = false, input = false, padButtons = false;
    std::size_t at = message.find('\0');
    // at stands on the NUL before each line, so the header ahead of the first NUL is skipped. A
    // last line without a closing NUL runs to the end of the message.
    while (at != std::string_view::npos && at < message.size()) {
        const std::size_t end = message.find('\0', at + 1);
        const std::string_view line = message.substr(at + 1, (end == std::string_view::npos ? message.size() : end) - at - 1);
        if (line == "ACTION=add")
            added = true;
        else if (line == "SUBSYSTEM=input")
            input = true;
        else if (line.substr(0, 4) == "KEY=")
            padButtons = hasPadButtons(line.substr(4));
        at = end;
    }
    return added && input && padButtons;
}

bool padPresent(const std::string& classInputDir)
{
    // Given an error code, the iterator does not throw for a directory that cannot be opened: the
    // range is empty and the answer false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(classInputDir, error)) {
        if (entry.path().filename().string().rfind("input", 0) != 0)
            continue;
        std::ifstream key(entry.path() / "capabilities" / "key");
        std::string bitmap;
        if (std::getline(key, bitmap) && hasPadButtons(bitmap))
            return true;
    }
    return false;
}

} // namespace zardavi
