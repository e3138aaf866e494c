// One voice of an effect: an oscillator under an envelope, its pitch sliding
// and wavering, through a low-pass and a high-pass filter. The sfxr family of
// effect generators works this way; these are our own parameters.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 48000;

enum class Wave { Square, Saw, Triangle, Sine, Noise };

// Written with designated initialisers, so the fields keep this order.
struct Voice {
    Wave wave = Wave::Square;
    double at = 0;           // seconds from the start of the effect
    double frequency = 440;  // Hz at the start; for noise, a 32nd of how often it changes
    double slide = 0;        // octaves per second, negative falls
    double vibratoDepth = 0; // semitones either way
    double vibratoRate = 0;  // Hz
    double vibratoDelay = 0; // seconds before the vibrato sets in
    double duty = 0.5;       // the square's share of high
    // The envelope: a linear rise, a hold and a fall that curves to silence.
    double attack = 0.005;   // seconds
    double sustain = 0.05;   // seconds
    double punch = 0;        // extra level at the start of the hold, gone by its end
    double decay = 0.2;      // seconds
    double level = 1;        // relative to the other voices
    double lowPass = 0;      // cut-off in Hz, 0 for none
    double lowPassSlide = 0; // octaves per second
    double highPass = 0;     // cut-off in Hz, 0 for none
    std::uint64_t noiseStream = 1;  // where the noise starts: each effect its own
};

// The voice alone, from its start, in floating point around ±level.
std::vector<double> render(const Voice& voice);

} // namespace synth
