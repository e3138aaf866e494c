/*
 * Keeps the tally of games and the short list of fastest victories, and stores both as text. count
 * adds one finished game and, for a victory, finds its place in the list. The list stays sorted by
 * time and no longer than kFastestKept; count relies on that order, and readResults refuses a file
 * that breaks it. writeResults and readResults go through the lines in the same fixed order, so a
 * change to one needs the other.
 */
#include "shell/Results.h"

#include "shell/LineProblem.h"
#include "text/Translatable.h"
#include "text/Translation.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace zardavi {

namespace {

// Within a 32-bit int, whose largest value is 2'147'483'647, so a count read up to this bound
// still fits its field.
constexpr int kMostGames = 1'000'000'000;
constexpr Micros kLongestGame = 86'400'000'000;

// The whole text has to be one number from 0 to `most`, both included. Overflow gives none, never
// a clipped value.
template <typename Number>
std::optional<Number> number(std::string_view text, Number most)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

// A date or a replay's file name: printable, no blanks, no path.
bool plain(std::string_view text)
{
    // "." and ".." contain no slash, so the character test below would let them through.
    if (text.empty() || text.size() > 64 || text == "." || text == "..")
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F && c != '/';
    });
}

// Splits at single blanks, so two in a row give an empty field between them. Stopping at eight is
// enough: the longest valid line has six, and a longer one still shows a wrong size.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t from = 0;
    while (from <= line.size() && out.size() < 8) {
        const std::size_t blank = line.find(' ', from);
        const std::size_t to = blank == std::string_view::npos ? line.size() : blank;
        out.push_back(line.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

} // namespace

// Every call adds to `games` and to exactly one of the four other counts, the balance readResults
// checks later. The place stays unset for a game not won or too slow for the list.
Counted count(Results& results, GameOutcome outcome, const Victory& victory)
{
    ++results.games;
    switch (outcome) {
    case GameOutcome::Victory:
        ++results.victories;
        break;
    case GameOutcome::ShotDown:
        ++results.shotDown;
        break;
    case GameOutcome::CityTaken:
        ++results.cityTaken;
        break;
    case GameOutcome::Quit:
    case GameOutcome::Abandoned:
        ++results.unfinished;
        break;
    }
    Counted counted;
    if (outcome != GameOutcome::Victory)
        return counted;
    // After those as fast: the first to win a time keeps its place.
    auto& fastest = results.fastest;
    // With times 50, 60, 60 in the list, a new 60 gets index 3, behind both equals.
    const auto at = std::upper_bound(fastest.begin(), fastest.end(), victory.time,
                                     [](Micros time, const Victory& v) { return time < v.time; });
    if (static_cast<std::size_t>(at - fastest.begin()) >= kFastestKept)
        return counted;
    // Worked out before the insert, which invalidates `at`.
    counted.place = static_cast<std::size_t>(at - fastest.begin());
    fastest.insert(at, victory);
    // The place is below kFastestKept, so the one falling off the end is never the new victory.
    // The name of its replay goes back to the caller, as the list no longer holds it.
    if (fastest.size() > kFastestKept) {
        counted.droppedReplay = fastest.back().replay;
        fastest.pop_back();
    }
    return counted;
}

std::string writeResults(const Results& results)
{
    std::ostringstream out;
    out << "zardavi-results 1\n"
        << "games " << results.games << '\n'
        << "victories " << results.victories << '\n'
        << "shot-down " << results.shotDown << '\n'
        << "city-taken " << results.cityTaken << '\n'
        << "unfinished " << results.unfinished << '\n';
    // Date and replay name are written bare, so a blank in either would give the line more than
    // six fields and readResults would refuse it.
    for (const Victory& v : results.fastest)
        out << "victory " << v.time << ' ' << v.livesLeft << ' ' << v.launches << ' ' << v.date << ' ' << v.replay
            << '\n';
    out << "end\n";
    return out.str();
}

std::variant<Results, std::string> readResults(std::string_view text)
{
    if (text.size() > kMostResultsBytes)
        return translated("Results", "hosszabb bármely eredményfájlnál, amelyet a játék ír");
    Results results;
    int line = 0;
    std::size_t at = 0;
    auto next = [&]() -> std::optional<std::string_view> {
        if (at >= text.size())
            return std::nullopt;
        const std::size_t end = text.find('\n', at);
        // A last line without its newline counts as missing, so a file cut off within a line, even
        // just after "end", is refused.
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view l = text.substr(at, end - at);
        at = end + 1;
        ++line;
        return l;
    };
    // Names the last whole line read; when a line is missing, that is the one before it.
    auto fail = [&line](const char* why, std::string_view argument = {}) {
        return lineProblem(static_cast<std::size_t>(line), "Results", why, argument);
    };

    const auto first = next();
    if (!first || *first != "zardavi-results 1") {
        // Any other text after the right name is taken for a newer version.
        if (first && first->rfind("zardavi-results ", 0) == 0)
            return fail(ZARDAVI_TEXT("Results", "a játék újabb változata írta"));
        return fail(ZARDAVI_TEXT("Results", "nem a játék eredményei"));
    }
    // Pairs each name with the field it fills; the order is the order of the lines in the file.
    const std::pair<const char*, int*> counts[] = {
        {"games", &results.games},           {"victories", &results.victories}, {"shot-down", &results.shotDown},
        {"city-taken", &results.cityTaken}, {"unfinished", &results.unfinished},
    };
    for (const auto& [name, value] : counts) {
        const auto l = next();
        const auto f = l ? fields(*l) : std::vector<std::string_view>{};
        const auto n = f.size() == 2 && f[0] == name ? number<int>(f[1], kMostGames) : std::nullopt;
        if (!n)
            return fail(ZARDAVI_TEXT("Results", "hiányzik a(z) %1 száma"), name);
        *value = *n;
    }
    for (;;) {
        const auto l = next();
        if (!l)
            return fail(ZARDAVI_TEXT("Results", "hiányzik az eredmények vége"));
        if (*l == "end")
            break;
        const auto f = fields(*l);
        // The size test comes before the push, so a file with one victory too many is refused and
        // not cut down.
        if (f.size() != 6 || f[0] != "victory" || results.fastest.size() >= kFastestKept)
            return fail(ZARDAVI_TEXT("Results", "győzelem vagy a vége hiányzik"));
        const auto time = number<Micros>(f[1], kLongestGame);
        const auto lives = number<int>(f[2], 99);
        const auto launches = number<int>(f[3], kMostGames);
        if (!time || !lives || !launches || !plain(f[4]) || !plain(f[5]))
            return fail(ZARDAVI_TEXT("Results", "hibás győzelem"));
        // Equal times pass, because count keeps ties side by side.
        if (!results.fastest.empty() && *time < results.fastest.back().time)
            return fail(ZARDAVI_TEXT("Results", "rossz sorrendben vannak a győzelmek"));
        results.fastest.push_back({*time, *lives, *launches, std::string(f[4]), std::string(f[5])});
    }
    if (at != text.size())
        return fail(ZARDAVI_TEXT("Results", "az eredmények vége után még van valami"));
    // The four endings have to add up to the games, say 3 + 4 + 2 + 1 = 10, and the list can't
    // hold more victories than were counted.
    const long ended = static_cast<long>(results.victories) + results.shotDown + results.cityTaken + results.unfinished;
    if (ended != results.games || results.fastest.size() > static_cast<std::size_t>(results.victories))
        return fail(ZARDAVI_TEXT("Results", "nem egyeznek a számok"));
    return results;
}

} // namespace zardavi
