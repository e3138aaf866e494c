// The results reader under libFuzzer. The results file lies in the player's
// data folder, where anything may have changed it, and what the reader hands
// back is counted on and shown: the information window lists the fastest
// victories, a new victory takes its place among them by its time, and each
// names the replay kept beside it, which the game opens and removes. So
// beyond not crashing, accepted results must have no negative figure, keep
// their fastest victories in order and no more than are kept, name every
// replay as a plain file of that folder, never a path out of it, and read
// back the same once written; a refusal says why.
#include "records/Results.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using zardavi::Results;
using zardavi::Victory;

[[noreturn]] void violated(const char* what, std::size_t at)
{
    std::fprintf(stderr, "readResults accepted results that break a reader's promise: %s (at %zu)\n", what, at);
    std::abort();
}

// A date or a replay's name as one field of its line, and a replay's name
// as a file of the data folder itself.
bool plainName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == '/' || c == 0x7F)
            return false;
    }
    return true;
}

void checkResults(const Results& r)
{
    for (const int count : {r.games, r.victories, r.shotDown, r.cityTaken, r.unfinished}) {
        if (count < 0)
            violated("a negative count", 0);
    }
    if (r.fastest.size() > zardavi::kFastestKept)
        violated("more fastest victories than are kept", r.fastest.size());
    for (std::size_t n = 0; n < r.fastest.size(); ++n) {
        const Victory& v = r.fastest[n];
        if (v.time < 0 || v.livesLeft < 0 || v.launches < 0)
            violated("a victory with a negative figure", n);
        if (n > 0 && v.time < r.fastest[n - 1].time)
            violated("the fastest victories out of order", n);
        if (!plainName(v.date))
            violated("a victory's date that is no single field", n);
        if (!plainName(v.replay))
            violated("a victory's replay that is no plain file name", n);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = zardavi::readResults(text);
    if (const auto* why = std::get_if<std::string>(&read)) {
        // The player is told why, in one line.
        if (why->empty() || why->find('\n') != std::string::npos)
            violated("a refusal that is not one line", 0);
        return 0;
    }
    const Results& results = std::get<Results>(read);
    checkResults(results);

    const std::string written = zardavi::writeResults(results);
    const auto again = zardavi::readResults(written);
    if (const auto* why = std::get_if<std::string>(&again)) {
        std::fprintf(stderr, "the written results are refused: %s\n--- written:\n%s---\n", why->c_str(),
                     written.c_str());
        violated("writeResults makes a file readResults refuses", 0);
    }
    if (!(std::get<Results>(again) == results)) {
        std::fprintf(stderr, "--- written:\n%s---\n", written.c_str());
        violated("the results read back from writeResults differ", 0);
    }
    return 0;
}
