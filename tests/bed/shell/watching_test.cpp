// The keys of a replay watched: p pauses, q and Escape end it, whatever is
// held with them (the window names the key alone); an auto-repeat and every
// other key do nothing.
#include "shell/Watching.h"

#include <gtest/gtest.h>

namespace zardavi {
namespace {

TEST(Watching, PausesOnPEndsOnQOrEscapeAndTakesNoOtherKey)
{
    struct Row {
        const char* key;
        bool autoRepeat;
        WatchKey does;
    };
    const Row rows[] = {
        {"P", false, WatchKey::Pause}, {"Q", false, WatchKey::End},  {"Esc", false, WatchKey::End},
        {"P", true, WatchKey::None},   {"Q", true, WatchKey::None},  {"W", false, WatchKey::None},
        {"F2", false, WatchKey::None}, {"Space", false, WatchKey::None},
    };
    for (const Row& row : rows)
        EXPECT_EQ(watchKeyOf(row.key, row.autoRepeat), row.does) << row.key << (row.autoRepeat ? " repeated" : "");
}

} // namespace
} // namespace zardavi
