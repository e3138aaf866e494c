// The settings as the program starts with them: a bad entry said in one line
// and the file left alone, and the old mute file taken over once.
#include "desktop/KeptSettings.h"
#include "settings/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace zardavi {
namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class KeptSettingsTest : public testing::Test {
protected:
    QTemporaryDir config;
    QString path = config.filePath(QStringLiteral("zardavi.conf"));
    QString oldMute = config.filePath(QStringLiteral("sound"));

    // What loading said on standard error.
    std::string load(Settings& settings)
    {
        testing::internal::CaptureStderr();
        settings = loadKeptSettings(path, oldMute);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(KeptSettingsTest, BadEntriesAreOneLineTheRestAppliesAndNothingIsWritten)
{
    const QByteArray text = "[controls]\nleft=J\nright=J\nforward=Foo\n[game]\nspeed=50\n";
    writeFile(path, text);
    Settings settings;
    const std::string said = load(settings);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("controls/forward=Foo"), std::string::npos) << said;
    EXPECT_NE(said.find("controls/right=J"), std::string::npos) << said;
    EXPECT_EQ(settings.speed, 50);
    EXPECT_EQ(settings.keysOf(KeyAction::Left), defaultKeys(KeyAction::Left));
    EXPECT_EQ(contents(path), text);
}

TEST_F(KeptSettingsTest, TheOldMuteFileIsTakenOverOnceAndRemoved)
{
    writeFile(oldMute, "muted\n");
    Settings settings;
    EXPECT_EQ(load(settings), "");
    EXPECT_TRUE(settings.muted);
    EXPECT_FALSE(QFile::exists(oldMute));
    EXPECT_TRUE(loadSettingsFile(path.toStdString()).settings.muted);
}

// Once there is a file of the new kind it says the mute; a stale old file
// left beside it (by an older version run since) is only removed.
TEST_F(KeptSettingsTest, ANewFileWinsOverTheOldOne)
{
    writeFile(path, "[sound]\nmuted=false\n");
    writeFile(oldMute, "muted\n");
    Settings settings;
    load(settings);
    EXPECT_FALSE(settings.muted);
    EXPECT_FALSE(QFile::exists(oldMute));
    EXPECT_EQ(contents(path), "[sound]\nmuted=false\n");
}

// Where the new file cannot be saved, the old one is all the player has:
// it stays.
TEST_F(KeptSettingsTest, TheOldMuteFileStaysWhenTheNewOneCannotBeSaved)
{
    writeFile(oldMute, "muted\n");
    writeFile(config.filePath(QStringLiteral("blocker")), "");
    path = config.filePath(QStringLiteral("blocker/zardavi.conf"));
    Settings settings;
    const std::string said = load(settings);
    EXPECT_TRUE(settings.muted);
    EXPECT_TRUE(QFile::exists(oldMute));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(KeptSettingsTest, MChangesOnlyTheMute)
{
    writeFile(path, "[game]\nspeed=75\n");
    ASSERT_TRUE(keepMuted(path, true));
    const SettingsFromFile loaded = loadSettingsFile(path.toStdString());
    EXPECT_TRUE(loaded.settings.muted);
    EXPECT_EQ(loaded.settings.speed, 75);
}

} // namespace
} // namespace zardavi
