// The remembered mute: what each kind of file reads as, what a save leaves
// behind, and that every problem is one line on standard error. What stands
// where the file should be (a FIFO, a link to a device) and a full disk are
// met in a child process, so that a hang is a failure rather than a stuck
// test, and a file size limit stays in the child.
#include "shell/SystemError.h"
#include "sound/MuteSetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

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

const std::string kMutedSpacesJunk = "muted" + std::string(100, ' ') + "junk\n";

const LoadCase kLoadCases[] = {
    {"Absent", nullptr, false, false},
    {"Muted", "muted\n", true, false},
    {"MutedWithoutNewline", "muted", true, false},
    {"On", "on\n", false, false},
    {"UnknownWord", "loud\n", false, true},
    {"Empty", "", false, true},
    {"MutedFollowedByMore", "muted\nmuted\n", false, true},
    // Past the first 64 bytes: the whole file is read, or none of it.
    {"MutedFollowedBySpacesAndJunk", kMutedSpacesJunk.c_str(), false, true},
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

// What a body run in a child process said on standard error, and what it
// returned; finished is false when it had not ended by a generous deadline.
struct ChildRun {
    bool finished = false;
    int status = -1;
    std::string said;
};

ChildRun inChild(const std::function<int()>& body)
{
    constexpr auto kDeadline = std::chrono::seconds(60);
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe[1], STDERR_FILENO);
        ::close(pipe[0]);
        ::close(pipe[1]);
        const int status = body();
        std::fflush(stderr);
        ::_exit(status);
    }
    ::close(pipe[1]);
    ChildRun run;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + kDeadline;
    // Read until the child closes its end (it has ended) or the deadline.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        pollfd ready{pipe[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) == 0)
            break;
        char buffer[512];
        const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
        if (n <= 0) {
            run.finished = true;
            break;
        }
        run.said.append(buffer, std::size_t(n));
    }
    ::close(pipe[0]);
    if (!run.finished)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The kind of what is at PATH, the link itself or what it points to.
mode_t kindAt(const std::string& path, bool followLinks)
{
    struct stat status{};
    if ((followLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status)) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// Something that is not a regular file, where the setting should be.
struct Obstacle {
    const char* name;
    // Makes it at PATH, with anything it points to in FOLDER; false when
    // this machine cannot (a device node needs root).
    bool (*make)(const std::string& folder, const std::string& path);
    // Whether reading says so: a link to nothing is no setting at all.
    bool loadComplains;
};

const Obstacle kObstacles[] = {
    // (Root reads any file whatever its mode; nobody reads a folder as one.)
    {"Folder", [](const std::string&, const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }, true},
    {"Fifo", [](const std::string&, const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }, true},
    {"LinkToFifo",
     [](const std::string& folder, const std::string& path) {
         return ::mkfifo((folder + "/fifo").c_str(), 0644) == 0 && ::symlink("fifo", path.c_str()) == 0;
     },
     true},
    {"LinkToDevice",
     [](const std::string& folder, const std::string& path) {
         // The same device as /dev/null, made here: a link to /dev/null
         // itself would put the machine's at stake were the game wrong.
         return ::mknod((folder + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0
             && ::symlink("null", path.c_str()) == 0;
     },
     true},
    {"LinkLoop", [](const std::string&, const std::string& path) { return ::symlink("sound", path.c_str()) == 0; },
     true},
    {"LinkToNothing",
     [](const std::string&, const std::string& path) { return ::symlink("gone", path.c_str()) == 0; }, false},
};

void PrintTo(const Obstacle& c, std::ostream* out)
{
    *out << c.name;
}

class NotAFile : public testing::TestWithParam<Obstacle> {
protected:
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound"));
    const std::string folder = local(dir.path());

    void SetUp() override
    {
        if (!GetParam().make(folder, local(path))) {
            GTEST_SKIP() << "cannot make it here: " << std::strerror(errno);
        }
    }
};

TEST_P(NotAFile, ReadsAsSoundOnAtOnce)
{
    const ChildRun run = inChild([&] { return loadMuted(path) ? 1 : 0; });
    ASSERT_TRUE(run.finished) << "reading hung";
    EXPECT_EQ(run.status, 0) << "read as muted";
    EXPECT_EQ(lines(run.said), GetParam().loadComplains ? 1 : 0) << run.said;
    if (GetParam().loadComplains) {
        EXPECT_NE(run.said.find(local(path)), std::string::npos) << "names the file: " << run.said;
    }
}

TEST_P(NotAFile, IsNeverReplacedByASave)
{
    const mode_t link = kindAt(local(path), false);
    const mode_t target = kindAt(local(path), true);
    const ChildRun run = inChild([&] { return saveMuted(path, true) ? 1 : 0; });
    ASSERT_TRUE(run.finished) << "saving hung";
    EXPECT_EQ(run.status, 0) << "said it saved";
    EXPECT_EQ(lines(run.said), 1) << run.said;
    EXPECT_NE(run.said.find(local(path)), std::string::npos) << "names the file: " << run.said;
    EXPECT_EQ(kindAt(local(path), false), link);
    EXPECT_EQ(kindAt(local(path), true), target);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFile, testing::ValuesIn(kObstacles),
                         [](const testing::TestParamInfo<Obstacle>& info) { return info.param.name; });

TEST(SaveMuted, OnAFullDiskSaysSoAndKeepsTheFileBefore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound"));
    writeFile(path, "on\n");
    // No byte more fits: every write fails as on a full file system
    // (EFBIG rather than ENOSPC, and found at the first write rather than at
    // the flush, but met by the same checks).
    const ChildRun run = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        return saveMuted(path, true) ? 1 : 0;
    });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0) << "said it saved";
    EXPECT_EQ(lines(run.said), 1) << run.said;
    EXPECT_NE(run.said.find(local(path)), std::string::npos) << "names the file: " << run.said;
    EXPECT_NE(run.said.find(systemErrorText(EFBIG)), std::string::npos) << "gives the reason: " << run.said;
    EXPECT_EQ(contents(path), QByteArray("on\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sound")})
        << "the new file is taken away";
}

TEST(SaveMuted, ThroughALinkReplacesTheFileItPointsToAndKeepsTheLink)
{
    // As a dotfiles repository links it into place.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dotfiles")));
    const QString target = dir.filePath(QStringLiteral("dotfiles/zardavi-sound"));
    writeFile(target, "on\n");
    ASSERT_EQ(::chmod(local(target).c_str(), 0600), 0);
    const QString path = dir.filePath(QStringLiteral("sound"));
    ASSERT_EQ(::symlink("dotfiles/zardavi-sound", local(path).c_str()), 0);

    ASSERT_TRUE(saveMuted(path, true));
    EXPECT_EQ(kindAt(local(path), false), mode_t(S_IFLNK));
    EXPECT_EQ(contents(target), QByteArray("muted\n"));
    EXPECT_TRUE(loadMuted(path));
    struct stat status{};
    ASSERT_EQ(::stat(local(target).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "keeps the permissions of the file it replaces";
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("dotfiles"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("zardavi-sound")});
}

// What a run killed between writing its new file and renaming it leaves,
// and whether the next start or save takes it away.
struct Leftover {
    const char* name;
    const char* file;
    // How long ago it was last written.
    long ageSeconds;
    // Whether a live process holds it, as a save in progress does.
    bool held;
    bool removed;
};

const Leftover kLeftovers[] = {
    {"OldOfOurs", ".sound.saving-Ab3xY9", 2 * 3600, false, true},
    {"BeingWrittenNow", ".sound.saving-Ab3xY9", 0, false, false},
    {"OldButHeld", ".sound.saving-Ab3xY9", 2 * 3600, true, false},
    {"TheOneOfAnotherFile", ".best.saving-Ab3xY9", 2 * 3600, false, false},
    {"ThePlayersOwn", "sound.backup", 2 * 3600, false, false},
    {"NotQuiteOurName", ".sound.saving-Ab3xY9~", 2 * 3600, false, false},
};

void PrintTo(const Leftover& c, std::ostream* out)
{
    *out << c.name;
}

class LeftTemporary : public testing::TestWithParam<Leftover> {
protected:
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound"));
    const QString leftover = dir.filePath(QString::fromUtf8(GetParam().file));
    int holder = -1;

    void SetUp() override
    {
        writeFile(path, "muted\n");
        writeFile(leftover, "on\n");
        const timespec then{std::time(nullptr) - GetParam().ageSeconds, 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(::utimensat(AT_FDCWD, local(leftover).c_str(), times, 0), 0);
        if (GetParam().held) {
            holder = ::open(local(leftover).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        }
    }
    void TearDown() override
    {
        if (holder >= 0)
            ::close(holder);
    }
};

TEST_P(LeftTemporary, IsTakenAwayAtTheNextStartOnlyWhenItIsOurs)
{
    EXPECT_TRUE(loadMuted(path));
    EXPECT_EQ(!QFile::exists(leftover), GetParam().removed);
}

TEST_P(LeftTemporary, IsTakenAwayAtTheNextSaveOnlyWhenItIsOurs)
{
    EXPECT_TRUE(saveMuted(path, false));
    EXPECT_EQ(!QFile::exists(leftover), GetParam().removed);
    EXPECT_EQ(contents(path), QByteArray("on\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftTemporary, testing::ValuesIn(kLeftovers),
                         [](const testing::TestParamInfo<Leftover>& info) { return info.param.name; });

} // namespace
} // namespace zardavi
