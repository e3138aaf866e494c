// The way every kept file is read and written, beyond what the mute setting
// shows: where the size bound falls, and two instances of the game saving
// the same file at once while a third reads it.
#include "files/KeptFile.h"
#include "tests/bed/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zardavi {
namespace {

class KeptFileTest : public testing::Test {
protected:
    TempFolder temp{"zardavi-kept"};
    std::string folder = temp.path;
    std::string path = folder + "/best";

    std::vector<std::string> entries() const
    {
        std::vector<std::string> found;
        if (DIR* listing = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(listing))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                    found.emplace_back(entry->d_name);
            ::closedir(listing);
        }
        return found;
    }
};

TEST_F(KeptFileTest, ReadsUpToTheBoundAndCallsAnythingLongerTooLong)
{
    constexpr std::size_t kBound = 16;
    const struct {
        std::size_t size;
        KeptContents::Found found;
    } cases[] = {
        {0, KeptContents::Found::Contents},
        {kBound, KeptContents::Found::Contents},
        {kBound + 1, KeptContents::Found::TooLong},
        {100 * kBound, KeptContents::Found::TooLong},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(c.size, 'x');
        const KeptContents kept = readKeptFile(path, kBound);
        EXPECT_EQ(kept.found, c.found) << c.size << " bytes";
        if (c.found == KeptContents::Found::Contents) {
            EXPECT_EQ(kept.bytes, std::string(c.size, 'x'));
        }
    }
}

TEST_F(KeptFileTest, AReadCostsWhatTheFileHoldsNotItsBound)
{
    // A replay's bound is 64 MiB: reading a small file under it once took
    // all of that before a byte was read.
    constexpr std::size_t kBound = 64u << 20;
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{100'000}}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
        const KeptContents kept = readKeptFile(path, kBound);
        ASSERT_EQ(kept.found, KeptContents::Found::Contents) << size << " bytes";
        EXPECT_EQ(kept.bytes.size(), size);
        EXPECT_LE(kept.bytes.capacity(), size + 4096) << size << " bytes";
    }
}

TEST_F(KeptFileTest, TwoSavingAtOnceLeaveOneWholeFileAndNothingElse)
{
    // Of different lengths, so that a mix of the two would show.
    const std::string mine(3000, 'a');
    const std::string theirs(5, 'b');
    ASSERT_FALSE(keepFile(path, mine));
    std::vector<pid_t> savers;
    for (const std::string* bytes : {&mine, &theirs}) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0; i < 300; ++i)
                if (keepFile(path, *bytes))
                    ::_exit(1);
            ::_exit(0);
        }
        savers.push_back(child);
    }
    // Every read while they save finds one of the two whole.
    int torn = 0;
    for (int i = 0; i < 300; ++i) {
        const KeptContents kept = readKeptFile(path, 4096);
        if (kept.found != KeptContents::Found::Contents || (kept.bytes != mine && kept.bytes != theirs))
            ++torn;
    }
    for (const pid_t saver : savers) {
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(entries(), std::vector<std::string>{"best"});
}

} // namespace
} // namespace zardavi
