// Replay files: a record written and read back is the same record, and a
// file that is cut short, from a newer game, corrupted or made to hurt is
// refused with the line it goes wrong on.
#include "shell/ReplayFile.h"
#include "tests/bed/ReplayBed.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

namespace zardavi {
namespace {

// A record of a short game with keys, text, a pause, the information window
// and the quit, as the bed recorded it.
Replay recorded()
{
    ReplayBed bed(31337);
    bed.advance(700);
    bed.type("wasdf");
    bed.pressKey("Left");
    bed.pressKey("Left", true);
    bed.type(U'ű');
    bed.advance(1300);
    bed.pressKey("P");
    bed.advance(400);
    bed.pressKey("P");
    bed.type(U'i');
    bed.advance(300);
    bed.closeInfo();
    bed.advance(2500);
    bed.type(U'q');
    return {{"1.0.0", "2027-01-02T18:00:00Z"}, bed.records().back().record};
}

const Replay& sample()
{
    static const Replay replay = recorded();
    return replay;
}

std::string refusal(const std::string& text)
{
    const auto read = readReplay(text);
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
}

TEST(ReplayFile, AWrittenRecordReadsBackTheSame)
{
    const std::string text = writeReplay(sample());
    const auto read = readReplay(text);
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Replay>(read), sample());
    EXPECT_EQ(writeReplay(std::get<Replay>(read)), text);
    EXPECT_EQ(text.rfind("zardavi-replay 1\ngame 1.0.0\ndate 2027-01-02T18:00:00Z\noutcome quit\n", 0), 0u);
}

TEST(ReplayFile, KeysAndTextsOfEveryKindSurvive)
{
    Replay replay = sample();
    GameRecord& r = replay.record;
    const RecordedInput odd[] = {
        {"", U"w"}, {"Ctrl+M", U"\r"}, {"%20", U"% :"}, {"Space", U" "}, {"Ä", U"é€😀"}, {"A B", U""}};
    for (const RecordedInput& input : odd) {
        r.events.push_back({.at = r.duration, .kind = RecordedEvent::Kind::Key, .flag = true,
                            .payload = static_cast<std::uint32_t>(r.inputs.size())});
        r.inputs.push_back(input);
    }
    const auto read = readReplay(writeReplay(replay));
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Replay>(read), replay);
}

// Each bad file is refused, and the line says where and what (in the
// game's own language: the bed installs no translation).
TEST(ReplayFile, BadFilesAreRefusedWithTheLineAndWhy)
{
    const std::string good = writeReplay(sample());
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::size_t events = sample().record.events.size();
    Replay backwards = sample();
    backwards.record.events.back().at = 0;
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "1. sor: nem Zardavi-visszajátszás"},
        {"another kind of file", "\x89PNG\r\n\x1a\n", "1. sor: nem Zardavi-visszajátszás"},
        {"from a newer game", replaced("zardavi-replay 1", "zardavi-replay 2"), "1. sor: a játék újabb változata írta (2. formátum)"},
        {"cut short in its events", good.substr(0, good.find("\nw ", good.size() / 4)), "a visszajátszás előbb ér véget, mint az eseményei"},
        {"cut short at the end", good.substr(0, good.size() - 4), "hiányzik a visszajátszás vége"},
        {"more after the end", good + "w 5\n", "a visszajátszás vége után még van valami"},
        {"a huge count of events", replaced("events " + std::to_string(events), "events 99999999999"), "9. sor: hiányzik az események száma"},
        {"fewer events than counted", replaced("events " + std::to_string(events), "events " + std::to_string(events + 1)), "a játékban nincs ilyen esemény"},
        {"time going backwards", writeReplay(backwards), "visszafelé halad az idő"},
        {"an event the game never makes", replaced("\nw ", "\nz "), "a játékban nincs ilyen esemény"},
        {"a negative time", replaced("\nw ", "\nw -"), "hiányzik az esemény ideje"},
        {"a malformed text", replaced(" :w", " :%FF"), "hibás begépelt szöveg"},
        {"a cut escape", replaced(" :w", " :%F"), "hibás begépelt szöveg"},
        {"an unknown ending", replaced("outcome quit", "outcome triumph"), "4. sor: hiányzik, hogyan ért véget a játék"},
        {"a check after no event", replaced("\nchecks ", "\nchecks 1\n999999999 0000000000000000\nchecks "), "hiányzik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(refusal(c.text).find(c.says), std::string::npos) << refusal(c.text);
    }
}

// Whatever the bytes, reading ends with a replay or a reason, never a crash
// (the fuzz target goes further).
TEST(ReplayFile, RandomDamageIsRefusedOrReadNeverTrusted)
{
    const std::string good = writeReplay(sample());
    std::mt19937 random(2027);
    for (int round = 0; round < 2000; ++round) {
        std::string text = good;
        for (int n = 0; n < 1 + round % 5; ++n)
            text[random() % text.size()] = static_cast<char>(random());
        const auto read = readReplay(text);
        if (const auto* replay = std::get_if<Replay>(&read)) {
            for (const RecordedEvent& e : replay->record.events)
                ASSERT_LE(e.at, replay->record.recorded);
        }
    }
}

} // namespace
} // namespace zardavi
