/*
 * Files a finished game on disk and reads back what was filed. keep() writes the replay as the
 * last game, writes a victory's replay again under its own name, then counts the game in the
 * results table and deletes a victory replay that has no place there. FolderLock surrounds the
 * reading, counting and writing of the table, so games in other processes wait their turn.
 * results() and fastestReplay() change nothing, take no lock and put no file aside.
 */
#include "shell/KeptGames.h"

#include "shell/KeptFile.h"
#include "shell/SystemError.h"
#include "text/Translation.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zardavi {

namespace {

// Holds the folder's lock for as long as it lives; without a folder there
// is nothing to share, and nothing to lock.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // Waits for as long as another game holds the lock; a signal that interrupts the wait
        // starts it again. Closing the descriptor gives the lock up.
        if (fd_ >= 0)
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

// A replay's file name of its own: the moment it was won, and this process,
// so that two games winning in the same second keep both.
std::string victoryName(const std::string& date)
{
    std::string stamp;
    // Only the digits are kept: the time 12:34:56 in a date becomes 123456.
    for (const char c : date)
        if (c >= '0' && c <= '9')
            stamp += c;
    return "victory-" + stamp + "-" + std::to_string(getpid()) + ".zardavi-replay";
}

bool makeFolder(const std::string& path)
{
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

} // namespace

// The speed only chooses the table: 100 uses "results", 150 uses "results-150". Replays of every
// speed share one folder.
KeptGames::KeptGames(std::string folder, int speedPercent, std::function<void(const std::string&)> say)
    : folder_(std::move(folder))
    , speed_(speedPercent)
    , say_(std::move(say))
{
}

// A failure is told through say_ and goes no further: the caller gets no result and carries on.
void KeptGames::write(const std::string& path, const std::string& bytes) const
{
    if (const auto problem = keepFile(path, bytes))
        say_(withArguments(translated("KeptGames", "%1: nem menthető: %2"), {path, *problem}));
}

std::optional<std::size_t> KeptGames::keep(const Replay& replay)
{
    const std::string replays = replaysFolder();
    const std::string text = writeReplay(replay);
    write(replays + "/" + kLastGame, text);
    const GameRecord& r = replay.record;
    // Made whatever the outcome, as count() takes it together with the outcome; the replay it
    // names is written only for a win.
    const Victory victory{r.duration, r.livesLeft, r.launches, replay.header.date, victoryName(replay.header.date)};
    // Kept before it is counted: a victory counted is one whose replay is there.
    const bool won = r.outcome == GameOutcome::Victory;
    if (won)
        write(replays + "/" + victory.replay, text);

    std::optional<std::size_t> place;
    {
        // FolderLock opens the folder itself, so the folder has to exist first.
        makeFolder(folder_);
        const FolderLock lock(folder_);
        // Read under the lock, not before it: two games that both read a count of 7 would both
        // write 8, and one game would be lost.
        Results results = readForChange();
        const Counted counted = count(results, r.outcome, victory);
        place = counted.place;
        write(resultsFile(), writeResults(results));
        // Deleted after the table is written: a run killed between the two leaves a replay too
        // many, not a table that names a deleted one.
        if (counted.droppedReplay)
            unlink((replays + "/" + *counted.droppedReplay).c_str());
    }
    // A win too slow for the table was written above all the same. Its name carries this process's
    // number, so it can go without the lock.
    if (won && !place)
        unlink((replays + "/" + victory.replay).c_str());
    return place;
}

// Call it with the folder's lock held, as keep() does: it may rename the results file, and what it
// returns is meant to be written back. No file at all is an ordinary first run and says nothing.
Results KeptGames::readForChange() const
{
    const std::string path = resultsFile();
    const KeptContents kept = readKeptFile(path, kMostResultsBytes);
    std::string problem;
    switch (kept.found) {
    case KeptContents::Found::Nothing:
        return {};
    case KeptContents::Found::Contents: {
        auto read = readResults(kept.bytes);
        if (auto* results = std::get_if<Results>(&read))
            return *results;
        problem = std::get<std::string>(read);
        break;
    }
    case KeptContents::Found::TooLong:
    case KeptContents::Found::Unreadable:
        problem = kept.problem;
        break;
    }
    // Put aside, not overwritten: the player may want it back.
    std::string stamp;
    for (const char c : utcNow())
        if (c >= '0' && c <= '9')
            stamp += c;
    // Beside the original, so the rename stays in one folder and moves no bytes.
    const std::string aside = path + ".bad-" + stamp;
    if (std::rename(path.c_str(), aside.c_str()) == 0)
        say_(withArguments(translated("KeptGames", "%1: %2; félretéve %3 néven, a számolás újrakezdődik"),
                           {path, problem, aside}));
    else
        say_(withArguments(translated("KeptGames", "%1: %2; nem tehető félre (%3), az eredmények nem maradnak meg"),
                           {path, problem, systemErrorText(errno)}));
    return {};
}

std::string KeptGames::utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // With a four-digit year the text is 20 characters and its closing null, so 32 is enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Needs no lock, since keepFile() renames a finished file into place and a reader finds the old
// table or the new one whole. An unreadable file gives empty results without a word; telling the
// player is left to readForChange().
Results KeptGames::results() const
{
    const KeptContents kept = readKeptFile(resultsFile(), kMostResultsBytes);
    if (kept.found != KeptContents::Found::Contents)
        return {};
    auto read = readResults(kept.bytes);
    return std::holds_alternative<Results>(read) ? std::get<Results>(read) : Results{};
}

// The string alternative is the reason for a refusal, whether it comes from reading the file or
// from readReplay() parsing it.
std::variant<Replay, std::string> KeptGames::readReplayFile(const std::string& path)
{
    const KeptContents kept = readKeptFile(path, kMostReplayBytes);
    switch (kept.found) {
    case KeptContents::Found::Nothing:
        return translated("KeptGames", "nincs ilyen fájl");
    case KeptContents::Found::TooLong:
        return translated("ReplayFile", kLongerThanAnyReplay);
    case KeptContents::Found::Unreadable:
        return kept.problem;
    case KeptContents::Found::Contents:
        break;
    }
    return readReplay(kept.bytes);
}

std::optional<std::string> KeptGames::fastestReplay() const
{
    const Results kept = results();
    if (kept.fastest.empty())
        return std::nullopt;
    // The table holds a bare file name, so the folder is put before it here.
    return replaysFolder() + "/" + kept.fastest.front().replay;
}

} // namespace zardavi
