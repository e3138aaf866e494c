// The remembered mute: what each kind of file reads as, what a save leaves
// behind, and that every problem is one line on standard error.
#include "sound/MuteSetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace zardavi {
namespace {

int lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct LoadCase {
    const char* name;
    // Null: no file at all.
    const char* contents;
    bool muted;
    bool complains;
};

const LoadCase kLoadCases[] = {
    {"Absent", nullptr, false, false},
    {"Muted", "muted\n", true, false},
    {"MutedWithoutNewline", "muted", true, false},
    {"On", "on\n", false, false},
    {"UnknownWord", "loud\n", false, true},
    {"Empty", "", false, true},
    {"MutedFollowedByMore", "muted\nmuted\n", false, true},
    {"Binary", "\x01\xff\xfe", false, true},
};

void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.name;
}

class LoadMuted : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadMuted, ReadsTheFile)
{
    const LoadCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound"));
    if (c.contents)
        writeFile(path, c.contents);
    testing::internal::CaptureStderr();
    const bool muted = loadMuted(path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(muted, c.muted);
    EXPECT_EQ(lines(said), c.complains ? 1 : 0) << said;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadMuted, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LoadMutedProblems, AFileThatCannotBeReadMeansSoundOnWithOneLine)
{
    // Root reads any file whatever its mode; nobody reads a folder as one.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound"));
    ASSERT_TRUE(QDir().mkpath(path));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadMuted(path));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_NE(said.find("sound"), std::string::npos) << "names the file: " << said;
}

TEST(SaveMuted, EachChoiceReadsBackAndReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zardavi/sound"));
    // The folder is made on the first save.
    ASSERT_TRUE(saveMuted(path, true));
    EXPECT_TRUE(loadMuted(path));
    ASSERT_TRUE(saveMuted(path, false));
    EXPECT_FALSE(loadMuted(path));
    // A shorter word leaves nothing of the longer one behind.
    EXPECT_EQ(contents(path), QByteArray("on\n"));
    // Written beside and renamed: no temporary file stays.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("zardavi"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("sound")});
}

TEST(SaveMuted, AFailedSaveSaysSoInOneLineAndKeepsWhatWasThere)
{
    QTemporaryDir dir;
    // The folder the file should go in is a file.
    const QString blocker = dir.filePath(QStringLiteral("zardavi"));
    writeFile(blocker, "muted\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveMuted(blocker + QStringLiteral("/sound"), false));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 1) << said;
    EXPECT_EQ(contents(blocker), QByteArray("muted\n"));
}

} // namespace
} // namespace zardavi
