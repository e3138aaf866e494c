/*
 * Reads a score's text in one forward pass and lays it out as notes in frames. Reader::read cuts
 * each line into words and hands them to line, or to patternLine while open_ points at an
 * unfinished pattern. Patterns are kept in steps; play copies their notes into score_ from steps_
 * on, the length of the piece so far, and turns steps into frames there. A name or tempo must
 * therefore stand above the line that uses it. The first complaint ends the reading.
 */
#include "sound/Score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>

namespace zardavi {
namespace {

constexpr std::uint64_t kRate = 48000;
constexpr int kStepsPerBeat = 4;
constexpr int kMinTempo = 40;
constexpr int kMaxTempo = 240;
constexpr int kMaxTracks = 16;
constexpr int kMaxCount = 100;

constexpr std::array<std::pair<std::string_view, Instrument>, 6> kInstruments{{
    {"bass", Instrument::Bass},
    {"pad", Instrument::Pad},
    {"pluck", Instrument::Pluck},
    {"bell", Instrument::Bell},
    {"drum", Instrument::Drum},
    {"tick", Instrument::Tick},
}};

// The views point into the caller's text, which must outlive them. '\r' counts as a space, so CRLF
// line ends do no harm.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        found.push_back(line.substr(start, end - start));
        at = end;
    }
    return found;
}

std::optional<int> whole(std::string_view text, int least, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops where the number ends, so the check on `end` is what refuses "12x"; an
    // empty text or a number too large for int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// "0.35": digits, at most one point; 0 to 1.
std::optional<float> level(std::string_view text)
{
    // strtof alone would take "nan", "1e-1" or "0x1" and ignore trailing text, so the characters
    // are checked first.
    if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789.") != std::string_view::npos
        || std::count(text.begin(), text.end(), '.') > 1)
        return std::nullopt;
    const float value = std::strtof(std::string(text).c_str(), nullptr);
    if (value < 0 || value > 1)
        return std::nullopt;
    return value;
}

// "c4", "f#3", "bb2": a letter, a sharp or flat, an octave from 0 to 8.
std::optional<int> key(std::string_view name)
{
    static constexpr std::array<int, 7> kFromA{9, 11, 0, 2, 4, 5, 7};
    if (name.size() < 2 || name.size() > 3 || name[0] < 'a' || name[0] > 'g')
        return std::nullopt;
    int semitone = kFromA[static_cast<std::size_t>(name[0] - 'a')];
    std::size_t at = 1;
    if (name.size() == 3) {
        if (name[1] == '#')
            ++semitone;
        else if (name[1] == 'b')
            --semitone;
        else
            return std::nullopt;
        at = 2;
    }
    const auto octave = whole(name.substr(at), 0, 8);
    if (!octave)
        return std::nullopt;
    // a4 is (4 + 1) * 12 + 9 = 69. A sign may cross the octave: cb4 is 59, b#4 is 72. The extremes
    // are cb0 = 11 and b#8 = 120, so the result fits the eight bits of a note's key.
    return (*octave + 1) * 12 + semitone;
}

struct PatternNote {
    std::uint32_t step;
    std::uint32_t steps;
    std::uint8_t key;
};

// While the pattern is being read, `steps` is also the place of the next note; after "end" it is
// the whole length.
struct Pattern {
    std::uint8_t track;
    std::uint32_t steps = 0;
    std::vector<PatternNote> notes;
};

class Reader {
public:
    std::variant<Score, std::string> read(std::string_view text);

private:
    // Why the line is wrong, or nothing.
    std::optional<std::string> line(const std::vector<std::string_view>& words);
    std::optional<std::string> patternLine(const std::vector<std::string_view>& words);
    std::optional<std::string> play(const std::vector<std::string_view>& words);
    // Multiplies before it divides, so rounding does not add up over the piece: at tempo 70 a step
    // is 10285.7 frames, and steps 1, 2 and 3 begin at 10285, 20571 and 30857. tempo_ must be set,
    // or this divides by zero.
    std::uint32_t frameOf(std::uint64_t step) const
    {
        return static_cast<std::uint32_t>(step * kRate * 60 / (static_cast<std::uint64_t>(tempo_) * kStepsPerBeat));
    }

    int tempo_ = 0;
    Score score_;
    std::map<std::string, std::uint8_t, std::less<>> trackNames_;
    // open_ and play keep pointers to these patterns; a std::map's entries stay where they are
    // when others are added.
    std::map<std::string, Pattern, std::less<>> patterns_;
    // The pattern whose notes are being read, if any.
    Pattern* open_ = nullptr;
    std::uint64_t steps_ = 0;
};

std::variant<Score, std::string> Reader::read(std::string_view text)
{
    if (text.size() > kMaxScoreBytes)
        return "longer than " + std::to_string(kMaxScoreBytes) + " bytes";
    std::size_t number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        ++number;
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        auto found = words(line);
        // A comment is a word that begins with '#' and all after it; a sharp
        // inside a note is not one.
        found.erase(std::find_if(found.begin(), found.end(), [](std::string_view word) { return word.front() == '#'; }),
                    found.end());
        if (found.empty())
            continue;
        if (const auto why = open_ ? patternLine(found) : this->line(found))
            return "line " + std::to_string(number) + ": " + *why;
    }
    if (open_)
        return "a pattern without its end";
    // Catches an empty text, one without a play line and one that plays only rests. Past this
    // point a play line was accepted, so tempo_ is set for frameOf below.
    if (score_.notes.empty())
        return "no note is played";
    // play adds notes pattern by pattern, not in order of time, while the sequencer walks them
    // with a single index.
    std::stable_sort(score_.notes.begin(), score_.notes.end(), [](const ScoreNote& a, const ScoreNote& b) {
        return a.start != b.start ? a.start < b.start : a.track < b.track;
    });
    score_.loopFrames = frameOf(steps_);
    return std::move(score_);
}

std::optional<std::string> Reader::line(const std::vector<std::string_view>& found)
{
    const std::string_view what = found[0];
    if (what == "tempo") {
        if (tempo_)
            return "a second tempo";
        const auto tempo = found.size() == 2 ? whole(found[1], kMinTempo, kMaxTempo) : std::nullopt;
        if (!tempo)
            return "the tempo is not one number from 40 to 240";
        tempo_ = *tempo;
        return std::nullopt;
    }
    if (what == "track") {
        if (found.size() != 4)
            return "not: track NAME VOICE LEVEL";
        if (trackNames_.size() == kMaxTracks)
            return "more than " + std::to_string(kMaxTracks) + " tracks";
        if (trackNames_.contains(found[1]))
            return "a second track " + std::string(found[1]);
        const auto instrument = std::find_if(kInstruments.begin(), kInstruments.end(),
                                             [&](const auto& known) { return known.first == found[2]; });
        if (instrument == kInstruments.end())
            return "no such voice: " + std::string(found[2]);
        const auto loud = level(found[3]);
        if (!loud)
            return "the level is not from 0 to 1: " + std::string(found[3]);
        // The index is taken before push_back, while the size is still the place the new track
        // will get.
        trackNames_.emplace(std::string(found[1]), static_cast<std::uint8_t>(score_.tracks.size()));
        score_.tracks.push_back({instrument->second, *loud});
        return std::nullopt;
    }
    if (what == "pattern") {
        if (found.size() != 3)
            return "not: pattern NAME TRACK";
        const auto track = trackNames_.find(found[2]);
        if (track == trackNames_.end())
            return "no such track: " + std::string(found[2]);
        const auto [pattern, added] = patterns_.emplace(std::string(found[1]), Pattern{track->second, 0, {}});
        if (!added)
            return "a second pattern " + std::string(found[1]);
        open_ = &pattern->second;
        return std::nullopt;
    }
    if (what == "play")
        return play(found);
    return "not tempo, track, pattern or play: " + std::string(what);
}

// Adds one line's notes to the open pattern, which may run over several lines. "d3:4 .:2
// d3+f3+a3:16" puts d3 at step 0, passes over the rest, puts the three joined notes at step 6 and
// leaves the length at 22.
std::optional<std::string> Reader::patternLine(const std::vector<std::string_view>& found)
{
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string_view word = found[i];
        if (word == "end") {
            if (i + 1 != found.size())
                return "notes after end";
            // With a length of 0, play would divide by zero and its loop over `from` would not
            // advance.
            if (open_->steps == 0)
                return "a pattern of no length";
            open_ = nullptr;
            return std::nullopt;
        }
        const std::size_t colon = word.find(':');
        const auto steps = colon == std::string_view::npos ? std::nullopt : whole(word.substr(colon + 1), 1, 256);
        if (!steps)
            return "not NOTE:STEPS (a step from 1 to 256): " + std::string(word);
        const std::string_view keys = word.substr(0, colon);
        if (keys != ".") {
            std::size_t at = 0;
            // `<=` rather than `<`, so that the empty name in "d3+:4" or ":4" reaches key and is
            // refused.
            while (at <= keys.size()) {
                const std::size_t plus = std::min(keys.find('+', at), keys.size());
                const auto note = key(keys.substr(at, plus - at));
                if (!note)
                    return "no such note: " + std::string(keys.substr(at, plus - at));
                open_->notes.push_back(
                    {open_->steps, static_cast<std::uint32_t>(*steps), static_cast<std::uint8_t>(*note)});
                at = plus + 1;
            }
        }
        open_->steps += static_cast<std::uint32_t>(*steps);
        if (open_->notes.size() > kMaxScoreNotes)
            return "more than " + std::to_string(kMaxScoreNotes) + " notes";
    }
    return std::nullopt;
}

// Checks the names and lengths before it adds a note. With patterns of 64 and 16 steps `length` is
// 64 and the shorter is laid down at 0, 16, 32 and 48; one of 24 is refused, as 64 % 24 is 16. A
// pattern named twice sounds twice.
std::optional<std::string> Reader::play(const std::vector<std::string_view>& found)
{
    if (!tempo_)
        return "play before the tempo";
    const auto count = found.size() >= 3 ? whole(found[1], 1, kMaxCount) : std::nullopt;
    if (!count)
        return "not: play COUNT PATTERN... (a count from 1 to 100)";
    std::vector<const Pattern*> together;
    std::uint32_t length = 0;
    for (std::size_t i = 2; i < found.size(); ++i) {
        const auto pattern = patterns_.find(found[i]);
        if (pattern == patterns_.end())
            return "no such pattern: " + std::string(found[i]);
        together.push_back(&pattern->second);
        length = std::max(length, pattern->second.steps);
    }
    for (std::size_t i = 0; i < together.size(); ++i) {
        if (length % together[i]->steps != 0)
            return "the pattern " + std::string(found[i + 2]) + " does not divide the longest one's "
                   + std::to_string(length) + " steps";
    }
    for (int time = 0; time < *count; ++time) {
        for (const Pattern* pattern : together) {
            for (std::uint32_t from = 0; from < length; from += pattern->steps) {
                for (const PatternNote& note : pattern->notes) {
                    const std::uint64_t start = steps_ + from + note.step;
                    // The length is the difference of two rounded frames, so a note ends exactly
                    // where one on the next step begins: at tempo 70, step 1 lasts 20571 - 10285 =
                    // 10286 frames.
                    score_.notes.push_back({frameOf(start), frameOf(start + note.steps) - frameOf(start), note.key,
                                            pattern->track});
                }
            }
        }
        steps_ += length;
        // Looked at after each repetition, so a large COUNT stops at the one that passes a limit
        // instead of being laid out in full.
        if (score_.notes.size() > kMaxScoreNotes)
            return "more than " + std::to_string(kMaxScoreNotes) + " notes";
        // At tempo 80 a step is 9000 frames, so 600 seconds are 3200 steps; exactly that many are
        // still accepted.
        if (frameOf(steps_) > kMaxScoreSeconds * kRate)
            return "longer than " + std::to_string(kMaxScoreSeconds) + " seconds";
    }
    return std::nullopt;
}

} // namespace

std::variant<Score, std::string> readScore(std::string_view text)
{
    return Reader().read(text);
}

} // namespace zardavi
