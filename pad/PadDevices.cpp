#include "pad/PadDevices.h"

#include <climits>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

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
    // Read with the system's calls, not std::filesystem and a file stream:
    // a stream sets up the C++ locale, and the two kept some 120 KB of the
    // standard library's code resident, to read one line.
    DIR* folder = opendir(classInputDir.c_str());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(folder)) {
        if (std::string_view(entry->d_name).rfind("input", 0) != 0)
            continue;
        const std::string path = classInputDir + "/" + entry->d_name + "/capabilities/key";
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            continue;
        // One line of hexadecimal words: a few hundred characters at most.
        char text[4096];
        const ssize_t length = read(file, text, sizeof text);
        close(file);
        if (length <= 0)
            continue;
        const std::string_view bitmap(text, static_cast<std::size_t>(length));
        if (hasPadButtons(bitmap.substr(0, bitmap.find('\n')))) {
            found = true;
            break;
        }
    }
    closedir(folder);
    return found;
}

} // namespace zardavi
