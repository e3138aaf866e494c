// The replay-file reader under libFuzzer. A replay file comes from anywhere
// (mailed, downloaded, cut short by a full disk), and what the reader hands
// back is played into a session as the game's own history: an event whose
// time runs backwards or past the record's end would turn the game's clock
// back or run it on after the end, a check out of order or past the last
// event would silently never be made, and a payload outside the inputs is a
// key with no name. So beyond not crashing, every replay the reader accepts
// must hold what playing it relies on, and must survive being written and
// read again unchanged. And it takes nothing the game would not write: a
// replay it accepts is, byte for byte, the file the writer makes of it
// (docs/replays.md says what it refuses).
#include "records/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using zardavi::GameRecord;
using zardavi::RecordedEvent;
using zardavi::Replay;

[[noreturn]] void violated(const char* what, std::size_t at)
{
    std::fprintf(stderr, "readReplay accepted a replay that breaks a reader's promise: %s (at %zu)\n", what, at);
    std::abort();
}

void checkRecord(const GameRecord& r)
{
    if (r.duration < 0)
        violated("a negative duration", 0);
    // The record may go on past the game's end, never stop before it.
    if (r.recorded < r.duration)
        violated("a record that stops before its game's end", 0);
    zardavi::Micros last = 0;
    for (std::size_t n = 0; n < r.events.size(); ++n) {
        const RecordedEvent& e = r.events[n];
        if (e.at < last)
            violated("an event's time goes backwards", n);
        if (e.at > r.recorded)
            violated("an event after the record's end", n);
        last = e.at;
        const bool input = e.kind == RecordedEvent::Kind::Key || e.kind == RecordedEvent::Kind::Typed;
        if (input && e.payload >= r.inputs.size())
            violated("a key or typed text whose payload is not among the inputs", n);
    }
    for (std::size_t n = 0; n < r.checks.size(); ++n) {
        if (r.checks[n].afterEvent >= r.events.size())
            violated("a check after an event the record does not have", n);
        if (n > 0 && r.checks[n].afterEvent <= r.checks[n - 1].afterEvent)
            violated("the checks are not in strictly increasing order", n);
    }
}

// Field by field: clang takes Replay's defaulted == for deleted, as the
// header's comparison is declared only after it.
bool same(const Replay& a, const Replay& b)
{
    return a.header.gameVersion == b.header.gameVersion && a.header.date == b.header.date && a.record == b.record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = zardavi::readReplay(text);
    if (const auto* why = std::get_if<std::string>(&read)) {
        // The player is told why; an empty reason tells them nothing.
        if (why->empty())
            violated("a refusal with no reason", 0);
        return 0;
    }
    const Replay& replay = std::get<Replay>(read);
    // Checked before writing: the writer indexes the inputs by payload.
    checkRecord(replay.record);

    const std::string written = zardavi::writeReplay(replay);
    if (written != text) {
        std::fprintf(stderr, "--- accepted:\n%.*s---\n--- written:\n%s---\n", static_cast<int>(text.size()), text.data(),
                     written.c_str());
        violated("readReplay accepted a file the game does not write", 0);
    }
    const auto again = zardavi::readReplay(written);
    if (const auto* why = std::get_if<std::string>(&again)) {
        std::fprintf(stderr, "the written replay is refused: %s\n--- written:\n%s---\n", why->c_str(), written.c_str());
        violated("writeReplay makes a file readReplay refuses", 0);
    }
    if (!same(std::get<Replay>(again), replay)) {
        std::fprintf(stderr, "--- written:\n%s---\n", written.c_str());
        violated("the replay read back from writeReplay differs", 0);
    }
    return 0;
}
