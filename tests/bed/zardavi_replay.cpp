// zardavi-replay: plays a script of inputs on the replay bed and prints the
// game's state where asked. Reads standard input, writes standard output.
//
//   start N      optional first line: the counter's start offset in µs
//   advance MS   let MS milliseconds of virtual time pass
//   type C       type the rest of the line after one blank (UTF-8), character by character
//   close-info   close the information window as its button would
//   key F2       press a key that types no character; F2 starts a new game
//   dump         print the whole state
//
// Blank lines and lines starting with # are skipped.
//
// With --cues it prints, instead of the dumps, every cue the rules gave as
// "<virtual ms> <cue>" lines, e.g. "1200 MissilesLaunched".
#include "game/CueNames.h"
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

int main(int argc, char** argv)
{
    const bool listCues = argc == 2 && std::string(argv[1]) == "--cues";
    if (argc > 1 && !listCues) {
        std::cerr << "usage: zardavi-replay [--cues] < script\n";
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
            if (argument != "F2")
                return fail(line, "unknown key '" + argument + "' (only F2 acts)");
            bed->pressF2();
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
