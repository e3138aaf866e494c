// What the game keeps of the games played, in its data folder
// ($XDG_DATA_HOME/zardavi): the replay of the last game, the replays of the
// five fastest victories, and the results (see docs/replays.md). Two games
// running at once keep one table: each change is made under a lock on the
// folder, to the table as it is on disk then. A file that cannot be written
// says so in one line and the game plays on; a results file that cannot be
// read is put aside, never overwritten.
#pragma once

#include "shell/ReplayFile.h"
#include "shell/Results.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace zardavi {

class KeptGames {
public:
    // `say` takes each line for the player (standard error, in the game).
    // Games at a speed other than 100 % keep their results apart, in a
    // table of their own.
    KeptGames(std::string folder, int speedPercent, std::function<void(const std::string&)> say);

    // A game's record is complete: it is the last game now, it is counted,
    // and a victory among the fastest keeps its replay. Returns the place
    // of a victory among the fastest (0 is a new record).
    std::optional<std::size_t> keep(const Replay& replay);

    // The results as kept now: none kept yet, or unreadable, is none.
    Results results() const;
    // The replay of the fastest victory, if any is kept.
    std::optional<std::string> fastestReplay() const;

    // A replay file read whole, or why not, in a few words of the player's
    // language.
    static std::variant<Replay, std::string> readReplayFile(const std::string& path);

    // The present moment in UTC, as a replay's date has it (ISO 8601).
    static std::string utcNow();

    std::string replaysFolder() const { return folder_ + "/replays"; }
    std::string resultsFile() const
    {
        return folder_ + (speed_ == 100 ? "/results" : "/results-" + std::to_string(speed_));
    }
    static constexpr const char* kLastGame = "last.zardavi-replay";

private:
    // Reads the results to change them: a file that cannot be read is put
    // aside (its name and why said once) and the count starts afresh.
    Results readForChange() const;
    void write(const std::string& path, const std::string& bytes) const;

    std::string folder_;
    int speed_;
    std::function<void(const std::string&)> say_;
};

} // namespace zardavi
