// The line under a game's end texts, as the player reads it: a victory's
// time, whether it is a new record or its place among the five, and F2; a
// defeat only F2; a game that did not end, nothing.
#include "shell/ResultsText.h"

#include <gtest/gtest.h>

#include <optional>

namespace zardavi {
namespace {

TEST(EndLine, SaysTheTimeAndTheRecordOfAVictoryAndHowToPlayAgain)
{
    struct Row {
        GameOutcome outcome;
        Micros duration;
        std::optional<std::size_t> place;
        const char* line;
    };
    const Row rows[] = {
        {GameOutcome::Victory, 62'340'000, 0, "Idő: 1:02,3 – új rekord!  ·  Új játék: F2"},
        {GameOutcome::Victory, 9'990'000, 2, "Idő: 0:09,9 – 3. legjobb  ·  Új játék: F2"},
        {GameOutcome::Victory, 3'723'400'000, std::nullopt, "Idő: 62:03,4  ·  Új játék: F2"},
        {GameOutcome::ShotDown, 40'000'000, std::nullopt, "Új játék: F2"},
        {GameOutcome::CityTaken, 40'000'000, std::nullopt, "Új játék: F2"},
        {GameOutcome::Quit, 40'000'000, std::nullopt, ""},
        {GameOutcome::Abandoned, 40'000'000, std::nullopt, ""},
    };
    for (const Row& row : rows) {
        GameRecord record;
        record.outcome = row.outcome;
        record.duration = row.duration;
        EXPECT_EQ(endLineFor(record, row.place), row.line);
    }
}

} // namespace
} // namespace zardavi
