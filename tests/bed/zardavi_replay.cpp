// zardavi-replay: plays a script of inputs on the replay bed and prints the
// game's state where asked. Reads standard input, writes standard output.
//
//   start N      optional first line: the counter's start offset in µs
//   advance MS   let MS milliseconds of virtual time pass
//   type C       type the rest of the line after one blank (UTF-8), character by
//                character, as an input method would: the game's own keys
//   close-info   close the information window as its button would
//   key K        press a key the shell reads itself: p (pause and resume),
//                Left, Right, Up, Down, space, F2 (a new game); any case
//   key K repeat the same key's auto-repeat, as when it is held down
//   dump         print the whole state
//
// Blank lines and lines starting with # are skipped.
//
// With --cues it prints, instead of the dumps, every cue the rules gave as
// "<virtual ms> <cue>" lines, e.g. "1200 MissilesLaunched".
//
//   zardavi-replay --play FILE
//
// plays a kept game (a .zardavi-replay file) back to its end and prints the
// game's state there, or says where the game departs from the record.
#include "game/CueNames.h"
#include "game/NoCues.h"
#include "game/StateText.h"
#include "records/KeptGames.h"
#include "records/Playback.h"
#include "session/SilentFrontEnd.h"
#include "tests/bed/ReplayBed.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

std::optional<long long> number(const std::string& text)
{
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size() && value >= 0)
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

int fail(int line, const std::string& why)
{
    std::cerr << "zardavi-replay: line " << line << ": " << why << '\n';
    return 2;
}

} // namespace

// A kept game played back to its end: its last scene, as a dump's lines.
int playBack(const std::string& path)
{
    auto read = zardavi::KeptGames::readReplayFile(path);
    if (const auto* why = std::get_if<std::string>(&read)) {
        std::cerr << "zardavi-replay: " << path << ": " << *why << '\n';
        return 2;
    }
    struct Quiet final : zardavi::SilentFrontEnd, zardavi::FailureSink {
        void report(const std::string& text) override { std::cerr << "zardavi-replay: " << text << '\n'; }
    } quiet;
    const zardavi::Replay& replay = std::get<zardavi::Replay>(read);
    zardavi::Playback playback(replay.record, quiet, quiet, zardavi::noCues());
    while (!playback.over())
        playback.step();
    if (playback.departure()) {
        std::cerr << "zardavi-replay: " << path << ": " << *playback.departure() << '\n';
        return 1;
    }
    std::cout << "@ " << replay.record.recorded / 1000 << '\n' << zardavi::stateText(playback.session().game());
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--play")
        return playBack(argv[2]);
    const bool listCues = argc == 2 && std::string(argv[1]) == "--cues";
    if (argc > 1 && !listCues) {
        std::cerr << "usage: zardavi-replay [--cues] < script\n       zardavi-replay --play FILE\n";
        return 2;
    }
    std::unique_ptr<zardavi::ReplayBed> bed;
    std::string text;
    int line = 0;
    while (std::getline(std::cin, text)) {
        ++line;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        const auto blank = text.find(' ');
        const std::string command = text.substr(0, blank);
        const std::string argument = blank == std::string::npos ? "" : text.substr(blank + 1);

        if (command == "start") {
            if (bed)
                return fail(line, "start must be the first command");
            const auto offset = number(argument);
            if (!offset)
                return fail(line, "start needs a number of microseconds");
            bed = std::make_unique<zardavi::ReplayBed>(static_cast<std::uint64_t>(*offset));
            continue;
        }
        if (!bed)
            bed = std::make_unique<zardavi::ReplayBed>();
        if (command == "advance") {
            const auto ms = number(argument);
            if (!ms || *ms > 24LL * 3600 * 1000)
                return fail(line, "advance needs a number of milliseconds (at most a day)");
            bed->advance(static_cast<int>(*ms));
        } else if (command == "type") {
            bed->type(argument);
        } else if (command == "close-info") {
            bed->closeInfo();
        } else if (command == "key") {
            const auto blankAfterKey = argument.find(' ');
            const std::string key = argument.substr(0, blankAfterKey);
            const std::string how = blankAfterKey == std::string::npos ? "" : argument.substr(blankAfterKey + 1);
            if (how != "" && how != "repeat")
                return fail(line, "after the key only 'repeat' may follow, not '" + how + "'");
            if (!bed->pressKey(key, how == "repeat"))
                return fail(line, "unknown key '" + key + "' (p, Left, Right, Up, Down, space, F2)");
        } else if (command == "dump") {
            if (!listCues)
                std::cout << bed->dump();
        } else {
            return fail(line, "unknown command '" + command + "'");
        }
    }
    if (listCues && bed)
        for (const zardavi::HeardCue& heard : bed->cues())
            std::cout << heard.at / 1000 << ' ' << zardavi::cueName(heard.cue) << '\n';
    for (const std::string& failure : bed ? bed->failures() : std::vector<std::string>{})
        std::cerr << "zardavi-replay: a handler failed: " << failure << '\n';
    return 0;
}
