/*
 * Puts times, endings and results into translated text, without changing any of them. playTime
 * formats the times for both the end line and the results block, and the number helper turns
 * counts into the strings that withArguments puts in for %1, %2 and so on.
 */
#include "shell/ResultsText.h"

#include "text/Translation.h"

#include <cstdio>

namespace zardavi {

namespace {

std::string number(long value)
{
    return std::to_string(value);
}

} // namespace

std::string playTime(Micros time)
{
    // Cuts to tenths and doesn't round: 62'380'000 becomes 623, shown as 1:02,3. Minutes run on
    // past 59, so an hour reads 60:00,0.
    const long tenths = static_cast<long>(time / 100'000);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld,%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

std::string endLineFor(const GameRecord& record, std::optional<std::size_t> place)
{
    return endLineFor(record.outcome, record.duration, place);
}

std::string endLineFor(GameOutcome outcome, Micros duration, std::optional<std::size_t> place)
{
    const std::string again = translated("Results", "Új játék: F2");
    switch (outcome) {
    case GameOutcome::Victory: {
        std::string line = withArguments(translated("Results", "Idő: %1"), {playTime(duration)});
        // An empty place never equals 0, and the test after it asks whether there is a place, not
        // whether it is nonzero. Index 2 is shown as 3; a victory outside the list gets its time
        // alone.
        if (place == std::size_t{0})
            line += translated("Results", " – új rekord!");
        else if (place)
            //: The victory's place among the five fastest.
            line += withArguments(translated("Results", " – %1. legjobb"), {number(static_cast<long>(*place + 1))});
        return line + "  ·  " + again;
    }
    case GameOutcome::ShotDown:
    case GameOutcome::CityTaken:
        return again;
    case GameOutcome::Quit:
    case GameOutcome::Abandoned:
        break;
    }
    return {};
}

bool endSaysSpeed(const GameRecord& record, int percent)
{
    const bool ending = record.outcome == GameOutcome::Victory || record.outcome == GameOutcome::ShotDown
                        || record.outcome == GameOutcome::CityTaken;
    // Quit and abandoned games never say the speed, whatever the percentage.
    return ending && percent != 100;
}

std::string speedText(int percent)
{
    return withArguments(translated("SpeedNote", "Sebesség: %1 %"), {number(percent)});
}

// Gives one line for each kept victory, or a single line saying there is none yet, and then always
// three lines of counts.
std::vector<std::string> resultsLines(const Results& results)
{
    std::vector<std::string> lines;
    int place = 0;
    // The first ten characters of an ISO date are its day; a shorter date is shown as it stands.
    for (const Victory& v : results.fastest)
        //: Place, time, lives left, launches, the day (YYYY-MM-DD).
        lines.push_back(withArguments(translated("Results", "%1. %2 · %3 élet · %4 kilövés · %5"),
                                      {number(++place), playTime(v.time), number(v.livesLeft), number(v.launches),
                                       v.date.substr(0, 10)}));
    if (results.fastest.empty())
        lines.push_back(translated("Results", "Még nincs győzelem."));
    lines.push_back(withArguments(translated("Results", "Játék: %1 · győzelem: %2"),
                                  {number(results.games), number(results.victories)}));
    lines.push_back(withArguments(translated("Results", "Lelőtték: %1 · a város elesett: %2"),
                                  {number(results.shotDown), number(results.cityTaken)}));
    lines.push_back(withArguments(translated("Results", "Félbehagyva: %1"), {number(results.unfinished)}));
    return lines;
}

} // namespace zardavi
