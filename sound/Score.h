// The game's music as notes: what assets/music/*.score says, read and
// checked, and laid out as the sequencer plays it (every note in frames of
// 48 kHz, in the order they start). Plain C++: the web page reads the same
// text with the same reader.
//
// The text, line by line (a word that starts with '#' starts a comment):
//   tempo 80                  quarter notes a minute, 40 to 240
//   track NAME VOICE LEVEL    a part: one of the synthesiser's voices
//                             (bass, pad, pluck, bell, drum, tick) at a
//                             level from 0 to 1
//   pattern NAME TRACK        notes for that track until "end": each
//     d3:4 .:2 d3+f3+a3:16    NOTE:STEPS, a step a sixteenth note; "." is
//   end                       a rest; notes joined by + sound together
//   play COUNT PATTERN...     the patterns together, COUNT times over; the
//                             longest sets the length, and each shorter one
//                             repeats to fill it, so must divide it
// The play lines one after another are the whole piece, which then starts
// again from its first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zardavi {

enum class Instrument : std::uint8_t { Bass, Pad, Pluck, Bell, Drum, Tick };

struct ScoreNote {
    std::uint32_t start;  // frame in the piece
    std::uint32_t length; // frames the key is held
    std::uint8_t key;     // MIDI note number: 69 is a4, 440 Hz
    std::uint8_t track;
};

struct ScoreTrack {
    Instrument instrument;
    float level;
};

struct Score {
    std::vector<ScoreTrack> tracks;
    // By start, then by track.
    std::vector<ScoreNote> notes;
    // Frames before the piece starts again.
    std::uint32_t loopFrames = 0;
};

// Far more than a piece of several minutes needs; a text longer than this,
// or a piece longer than kMaxScoreSeconds, is no score of ours.
inline constexpr std::size_t kMaxScoreBytes = 64 * 1024;
inline constexpr std::size_t kMaxScoreSeconds = 600;
inline constexpr std::size_t kMaxScoreNotes = 20000;

// The score, or one line saying where and why not ("line 12: no such
// pattern: bassB").
std::variant<Score, std::string> readScore(std::string_view text);

} // namespace zardavi
