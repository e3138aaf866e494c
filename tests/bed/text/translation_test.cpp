// The plain C++ layers' texts in the player's language: a translation's
// placeholders filled in its own order, Hungarian wherever a translator has
// nothing, and the command line's answers written in the language given.
#include "settings/CommandLine.h"
#include "settings/KeysText.h"
#include "text/Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zardavi {
namespace {

struct ArgumentsCase {
    const char* name;
    const char* text;
    std::vector<std::string_view> arguments;
    const char* filled;
};

// In AnArgumentIsNotReadAgain the argument itself holds %1 and %2 and must come out as it is;
// replacing one number after another over the whole text would fill them again. A percent sign
// with no argument's number after it is kept.
const ArgumentsCase kArgumentsCases[] = {
    {"InOrder", "%1: %2", {"a", "b"}, "a: b"},
    {"AnotherOrder", "%2 (%1)", {"a", "b"}, "b (a)"},
    {"OneTwice", "%1 needs %1", {"-x"}, "-x needs -x"},
    {"PercentSignStays", "Sebesség: %1 %", {"50"}, "Sebesség: 50 %"},
    {"ANumberWithoutItsArgumentStays", "%1 and %2", {"a"}, "a and %2"},
    {"AnArgumentIsNotReadAgain", "%1", {"%1%2"}, "%1%2"},
    {"NoPlaceholders", "plain", {"unused"}, "plain"},
    {"PercentAtTheEnd", "100%", {}, "100%"},
};

class WithArguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(WithArguments, FillsThePlaceholders)
{
    const ArgumentsCase& c = GetParam();
    std::initializer_list<std::string_view> none;
    std::string filled;
    // An initializer list cannot be built from a vector at run time, so each count is written out.
    // The table goes up to two arguments; a case with three needs a branch of its own, as the
    // default passes only the first two.
    switch (c.arguments.size()) {
    case 0: filled = withArguments(c.text, none); break;
    case 1: filled = withArguments(c.text, {c.arguments[0]}); break;
    default: filled = withArguments(c.text, {c.arguments[0], c.arguments[1]}); break;
    }
    EXPECT_EQ(filled, c.filled);
}

INSTANTIATE_TEST_SUITE_P(Cases, WithArguments, testing::ValuesIn(kArgumentsCases),
                         [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

// A translator that knows a few texts, as a language's would, installed for
// one test and taken away after it.
class Translated : public testing::Test {
protected:
    void SetUp() override
    {
        // The translator captures this fixture, so it has to be taken away in TearDown, before the
        // fixture and its map are destroyed. An empty string is its way of saying that it has no
        // translation.
        setTranslator([this](const char* context, const char* source) {
            const auto found = known_.find({context, source});
            return found == known_.end() ? std::string() : found->second;
        });
    }
    void TearDown() override { setTranslator({}); }

    // The context and source must match the game's strings byte for byte. The translation keeps
    // its %1, which is filled in after the lookup.
    std::map<std::pair<std::string, std::string>, std::string> known_ = {
        {{"CommandLine", "ismeretlen kapcsoló: %1 (unknown option; see zardavi --help)"}, "unknown option: %1"},
        {{"Keys", "bal nyíl"}, "left arrow"},
        {{"Settings", "Balra"}, "Left"},
    };
};

TEST_F(Translated, ATextWithoutATranslationStaysHungarian)
{
    EXPECT_EQ(translated("Keys", "bal nyíl"), "left arrow");
    EXPECT_EQ(translated("Keys", "jobb nyíl"), "jobb nyíl");
    EXPECT_EQ(translated("Elsewhere", "bal nyíl"), "bal nyíl") << "the context is part of the text";
}

TEST_F(Translated, TheCommandLinesRefusalIsWrittenWhenTold)
{
    const char* argv[] = {"zardavi", "--bogus"};
    const CommandLine parsed = parseCommandLine(2, argv);
    EXPECT_EQ(problemText(parsed), "unknown option: --bogus");
    // The same parsed result now reads in Hungarian: it keeps what went wrong, and the words are
    // chosen only when problemText is called.
    setTranslator({});
    EXPECT_EQ(problemText(parsed), "ismeretlen kapcsoló: --bogus (unknown option; see zardavi --help)");
}

TEST_F(Translated, ThePlayersKeysAreListedInTheirWords)
{
    Settings settings;
    settings.keysOf(KeyAction::Left) = {"J", "Left"};
    // The first Left is the action, translated from Balra under Settings; the key named Left
    // becomes "left arrow" under Keys. J has no entry and is listed in lower case.
    EXPECT_EQ(ownKeyLines(settings), std::vector<std::string>{"Left : j, left arrow"});
}

// Uses no fixture, so no translator is installed; it relies on the Translated tests having removed
// theirs.
TEST(Untranslated, EverythingIsTheGamesOwnHungarian)
{
    EXPECT_EQ(translated("Keys", "bal nyíl"), "bal nyíl");
    Settings settings;
    settings.keysOf(KeyAction::Left) = {"J", "Left"};
    EXPECT_EQ(ownKeyLines(settings), std::vector<std::string>{"Balra : j, bal nyíl"});
}

} // namespace
} // namespace zardavi
