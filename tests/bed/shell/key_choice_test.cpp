// Giving an action its keys by pressing them, as any settings window does:
// the first replaces its keys, a second joins them, a key another action
// has or no key at all is refused and changes nothing; a pad's button the
// same, where the same button twice says one is enough.
#include "shell/KeyChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace zardavi {
namespace {

TEST(KeyChoice, TheFirstKeyReplacesASecondJoinsAndATakenOneIsRefused)
{
    struct Row {
        const char* name;
        std::vector<const char*> pressed;
        KeyChosen::Is last;
        std::vector<std::string> keys;
    };
    const Row rows[] = {
        {"one key, then Escape", {"J"}, KeyChosen::Is::OneMore, {"J"}},
        {"two keys", {"J", "Left"}, KeyChosen::Is::Done, {"J", "Left"}},
        {"written in any case", {"j", "left"}, KeyChosen::Is::Done, {"J", "Left"}},
        {"another action's key", {"W"}, KeyChosen::Is::Taken, {"A", "Left"}},
        {"its own key first", {"Left"}, KeyChosen::Is::OneMore, {"Left"}},
        {"the same key twice", {"J", "J"}, KeyChosen::Is::Taken, {"J"}},
        {"no key the game takes", {"Ctrl+J"}, KeyChosen::Is::NoKey, {"A", "Left"}},
    };
    for (const Row& row : rows) {
        Settings settings;
        int taken = 0;
        KeyChosen chosen;
        for (const char* key : row.pressed)
            chosen = chooseKey(settings, KeyAction::Left, taken, key);
        EXPECT_EQ(chosen.is, row.last) << row.name;
        EXPECT_EQ(settings.keysOf(KeyAction::Left), row.keys) << row.name;
    }
    Settings settings;
    int taken = 0;
    const KeyChosen chosen = chooseKey(settings, KeyAction::Left, taken, "w");
    EXPECT_EQ(chosen.takenBy, KeyAction::Forward);
    EXPECT_EQ(chosen.key, "W");
    EXPECT_EQ(taken, 0);
}

TEST(KeyChoice, APadButtonTwiceIsOneAndAnotherActionsIsRefused)
{
    Settings settings;
    int taken = 0;
    EXPECT_EQ(chooseButton(settings, PadAction::Launch, taken, "X").is, KeyChosen::Is::OneMore);
    EXPECT_EQ(chooseButton(settings, PadAction::Launch, taken, "X").is, KeyChosen::Is::Done);
    EXPECT_EQ(settings.buttonsOf(PadAction::Launch), std::vector<std::string>{"X"});

    taken = 0;
    const KeyChosen chosen = chooseButton(settings, PadAction::Launch, taken, "Start");
    EXPECT_EQ(chosen.is, KeyChosen::Is::Taken);
    EXPECT_EQ(chosen.takenByPad, PadAction::Pause);
    EXPECT_EQ(chooseButton(settings, PadAction::Launch, taken, "Y").is, KeyChosen::Is::OneMore);
    EXPECT_EQ(chooseButton(settings, PadAction::Launch, taken, "B").is, KeyChosen::Is::Done);
    EXPECT_EQ(settings.buttonsOf(PadAction::Launch), (std::vector<std::string>{"Y", "B"}));
}

} // namespace
} // namespace zardavi
