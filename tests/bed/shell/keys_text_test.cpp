// The keys in force as --help and the information window name them: only
// the actions the player changed, each key as a player reads it.
#include "settings/CommandLine.h"
#include "settings/KeysText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zardavi {
namespace {

TEST(KeysText, NamesEachKeyAsThePlayerReadsIt)
{
    // A letter is shown in lower case and the arrows and space by their Hungarian names, while F5
    // and Return come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"J", "j"}, {"Left", "bal nyíl"}, {"Up", "fel nyíl"}, {"Space", "szóköz"}, {"F5", "F5"}, {"Return", "Return"},
    };
    for (const auto& [key, read] : cases)
        EXPECT_EQ(keyForPlayer(key), read) << key;
}

TEST(KeysText, ListsOnlyTheActionsThePlayerChanged)
{
    Settings settings;
    // Settings nobody has changed give no lines at all, not even a heading.
    EXPECT_TRUE(ownKeyLines(settings).empty());
    // The list replaces the action's keys as a whole, so Left, a default key kept beside J, is
    // named in the line too.
    settings.keysOf(KeyAction::Left) = {"J", "Left"};
    settings.keysOf(KeyAction::NewGame) = {"F5"};
    settings.buttonsOf(PadAction::Launch) = {"X", "B"};
    // The pad's line comes after the keyboard's and carries its own prefix, since Launch could be
    // either.
    EXPECT_EQ(ownKeyLines(settings), (std::vector<std::string>{"Balra : j, bal nyíl", "Új játék : F5",
                                                               "Játékvezérlő, Rakéta : X, B"}));
}

TEST(KeysText, TheHelpListsThePlayersOwnKeysAfterTheDesigns)
{
    CommandLine help;
    help.action = CommandLine::Action::ShowHelp;
    // gtest allows one stdout capture at a time, so this one is fetched before the next begins.
    testing::internal::CaptureStdout();
    answerWithoutPlaying(help);
    const std::string design = testing::internal::GetCapturedStdout();
    EXPECT_EQ(design.find("Saját"), std::string::npos);

    Settings settings;
    settings.keysOf(KeyAction::Launch) = {"Return"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerWithoutPlaying(help, settings), 0);
    const std::string own = testing::internal::GetCapturedStdout();
    // The default help must reappear byte for byte as a prefix; whatever follows its length is the
    // player's section.
    EXPECT_EQ(own.substr(0, design.size()), design);
    EXPECT_EQ(own.substr(design.size()), "Saját billentyűk (zardavi.conf), a fentiek helyett:\n  Rakéta : Return\n");
}

} // namespace
} // namespace zardavi
