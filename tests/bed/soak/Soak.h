// The soak: long random play on the replay bed, with the rules a player
// relies on checked after every single event. Each run is one bed, one game,
// from its run key: the key is both the bed's counter start and the start of
// the run's own input stream, so a run is reproduced from the key alone.
#pragma once

#include "tests/bed/ReplayBed.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zardavi::soak {

// A small deterministic generator for the inputs (splitmix64), the same on
// every machine and library version.
class Dice {
public:
    explicit Dice(std::uint64_t start) : state_(start) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int below(int n) { return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }
    bool oneIn(int n) { return below(n) == 0; }

private:
    std::uint64_t state_;
};

struct Event {
    enum class Kind { Type, Advance, CloseInfo };
    Kind kind = Kind::Advance;
    char32_t character = 0; // Type
    int ms = 0;             // Advance
};

enum class Ending { None, ShotDown, CityTaken, Victory };

// Watches one bed and checks, after each event, what the player relies on:
// the plane within its band, the counters shown as they are, the weapon
// reloading, the enemy within reach, hidden things staying hidden, and a game
// ending only in one of its three ways. Replaces Timer3's handler with one
// that counts the enemy ticks around the same Timer3Timer.
class Checker {
public:
    explicit Checker(ReplayBed& bed);
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // Call before each event, then afterEvent once it has happened; the
    // result is empty while everything holds, else what broke.
    void beforeEvent(const Event& event);
    std::string afterEvent();

    long long enemyTicks() const { return enemyTicks_; }
    Ending ending() const { return ending_; }
    // Launches whose flight was stopped by an enemy hit before its first tick.
    long long launchesStoppedOnTheWings() const { return stoppedOnTheWings_; }

private:
    std::string checkEnding();

    ReplayBed& bed_;
    long long enemyTicks_ = 0;
    // Set by an enemy tick that began with ten hits on the board: that tick
    // must have won.
    bool tenHitsTick_ = false;
    std::uint64_t visible_ = 0;
    bool gameOn_ = true;
    Ending ending_ = Ending::None;
    Event event_;
    int missilesBefore_ = 0;
    bool onTheWings_ = false;
    long long stoppedOnTheWings_ = 0;
    // When the reload of the latest launch must be complete, in µs.
    std::optional<Micros> reloadDeadline_;
};

// One run: a bed from its run key, played with random input until its game
// has ended (and a little beyond), a q closes it, or the enemy has ticked
// `tickBudget` times.
class Run {
public:
    enum class Style { Wild, Marksman, Drifter, Rammer };
    struct Outcome {
        Style style = Style::Wild;
        Ending ending = Ending::None;
        bool quit = false;
        long long enemyTicks = 0;
        long long events = 0;
        long long typed = 0;
        long long infoReturns = 0;
        long long stoppedOnTheWings = 0;
        // Empty while every check held.
        std::string failure;
    };

    Run(std::uint64_t runKey, long long tickBudget);

    Outcome play();

    const ReplayBed& bed() const { return bed_; }
    std::uint64_t runKey() const { return runKey_; }
    // The run's inputs so far as a zardavi-replay script, ending with a dump.
    std::string script() const;

private:
    char32_t pickCharacter();
    bool aboutToRam() const;
    bool perform(const Event& event, Outcome& outcome);

    std::uint64_t runKey_;
    long long tickBudget_;
    Dice dice_;
    Style style_;
    ReplayBed bed_;
    Checker checker_;
    std::vector<Event> events_;
};

struct Report {
    long long enemyTicks = 0;
    long long runs = 0;
    long long events = 0;
    long long typed = 0;
    long long infoReturns = 0;
    long long quits = 0;
    long long stoppedOnTheWings = 0;
    long long unfinished = 0; // the last run, cut short when the ticks were reached
    long long endings[4] = {};
    long long styles[4] = {};
    // The first broken run: its key, its script and what broke.
    std::optional<std::uint64_t> failedRunKey;
    long long failedEvent = 0;      // within its run, from 1
    long long failedSoakEvent = 0;  // within the whole soak, from 1
    std::string failure;
    std::string script;
};

// Runs after run, from run keys drawn from `soakKey`, until the enemy has
// ticked at least `enemyTicks` times in all, or a check fails.
Report soak(std::uint64_t soakKey, long long enemyTicks);

// The run key of the soak's n-th run.
std::uint64_t runKeyOf(std::uint64_t soakKey, long long n);

// UTF-8 for any code point up to 0x1FFFFF, surrogates included, the way the
// replay tool's reader takes it back.
std::string utf8(char32_t c);

const char* endingName(Ending ending);

} // namespace zardavi::soak
