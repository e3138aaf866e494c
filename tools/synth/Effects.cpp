// The shots are short and dry, the explosions noise that darkens as it dies,
// the endings little tunes: a rising major arpeggio when the city is saved, a
// falling minor motif when it falls. The click of a refused launch is the
// quietest, so that hammering f in a reload does not tire the ear.
#include "Effects.h"

#include <cmath>
#include <initializer_list>

namespace synth {

namespace {

// Equal temperament from A4.
double note(int semitonesFromA4)
{
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

constexpr int C3 = -21, C4 = -9, Eb4 = -6, F4 = -4, G4 = -2, C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19, A6 = 24;

// Noise changing at every sample: a hiss to be shaped by the filters.
constexpr double kWhite = kSampleRate / 32.0;

Effect missilesLaunched()
{
    // A rushing roar that brightens as the pair leaves, over the rising
    // whine of its two motors, one a moment after the other.
    const Voice roar{.wave = Wave::Noise, .frequency = kWhite, .attack = 0.012, .sustain = 0.06, .punch = 0.6,
                     .decay = 0.38, .lowPass = 900, .lowPassSlide = 2, .highPass = 250, .noiseStream = 11};
    const Voice motor{.frequency = 220, .slide = 2.5, .duty = 0.3, .attack = 0.004, .sustain = 0.03, .decay = 0.18,
                      .level = 0.35, .lowPass = 2500, .highPass = 80};
    Voice second = motor;
    second.at = 0.025;
    second.frequency = 233;
    second.level = 0.3;
    return {"missiles_launched", -16, {roar, motor, second}};
}

Effect missilesReady()
{
    // Two soft chimes a fourth apart: ready, without a fanfare.
    const Voice chime{.wave = Wave::Triangle, .frequency = note(E6), .attack = 0.003, .sustain = 0.02, .decay = 0.22,
                      .lowPass = 6000};
    Voice upper = chime;
    upper.at = 0.09;
    upper.frequency = note(A6);
    return {"missiles_ready", -18, {chime, upper}};
}

Effect enemyFired()
{
    // Two quick falling shots, the second a little lower: a pair of guns.
    const Voice pew{.frequency = 1400, .slide = -7, .attack = 0.002, .sustain = 0.02, .decay = 0.1, .lowPass = 5000};
    Voice second = pew;
    second.at = 0.07;
    second.frequency = 1250;
    return {"enemy_fired", -17, {pew, second}};
}

Effect enemyDestroyed()
{
    // Coarse noise that rumbles lower and darker as it dies, over a thump.
    const Voice blast{.wave = Wave::Noise, .frequency = 400, .slide = -1.2, .attack = 0.002, .sustain = 0.08,
                      .punch = 0.8, .decay = 0.8, .lowPass = 4000, .lowPassSlide = -2.5, .noiseStream = 21};
    const Voice thump{.wave = Wave::Sine, .frequency = 120, .slide = -2, .attack = 0.002, .sustain = 0.05,
                      .decay = 0.35, .level = 0.8};
    return {"enemy_destroyed", -15, {blast, thump}};
}

Effect playerHit()
{
    // Harsher and shorter than the enemy's end, with a falling wail: ours.
    const Voice crunch{.wave = Wave::Noise, .frequency = 900, .slide = -1, .attack = 0.001, .sustain = 0.05,
                       .punch = 1, .decay = 0.45, .lowPass = 6000, .lowPassSlide = -3, .highPass = 150, .noiseStream = 31};
    const Voice wail{.wave = Wave::Saw, .frequency = 520, .slide = -2.2, .vibratoDepth = 0.8, .vibratoRate = 18,
                     .attack = 0.003, .sustain = 0.1, .decay = 0.4, .level = 0.45, .lowPass = 3000};
    return {"player_hit", -15, {crunch, wail}};
}

// One note of a tune: it sounds for `hold`, then fades over `fall`.
Voice tuneNote(Wave wave, double at, int pitch, double hold, double fall, double level)
{
    return {.wave = wave, .at = at, .frequency = note(pitch), .attack = 0.006, .sustain = hold, .decay = fall,
            .level = level, .highPass = 60};
}

Effect citySaved()
{
    Effect e{"city_saved", -16, {}};
    constexpr double kStep = 0.09;
    double at = 0;
    for (int pitch : {G4, C5, E5, G5}) {
        Voice v = tuneNote(Wave::Square, at, pitch, 0.06, 0.12, 0.6);
        v.duty = 0.25;
        v.lowPass = 3500;
        e.voices.push_back(v);
        at += kStep;
    }
    // The top note rings over the chord it completes.
    Voice top = tuneNote(Wave::Square, at, C6, 0.35, 0.8, 0.6);
    top.duty = 0.25;
    top.lowPass = 3500;
    top.vibratoDepth = 0.15;
    top.vibratoRate = 5.5;
    top.vibratoDelay = 0.2;
    e.voices.push_back(top);
    for (int pitch : {E5, G5, C4})
        e.voices.push_back(tuneNote(Wave::Triangle, at, pitch, 0.35, 0.8, 0.35));
    return e;
}

Effect cityFallen()
{
    Effect e{"city_fallen", -16, {}};
    constexpr double kStep = 0.28;
    double at = 0;
    for (int pitch : {G4, F4, Eb4}) {
        Voice v = tuneNote(Wave::Saw, at, pitch, 0.18, 0.15, 0.7);
        v.lowPass = 1800;
        e.voices.push_back(v);
        at += kStep;
    }
    // The last note sinks a little as it dies, over its octave below.
    Voice last = tuneNote(Wave::Saw, at, C4, 0.5, 1.0, 0.7);
    last.lowPass = 1800;
    last.lowPassSlide = -0.8;
    last.slide = -0.05;
    last.vibratoDepth = 0.2;
    last.vibratoRate = 4;
    last.vibratoDelay = 0.25;
    e.voices.push_back(last);
    Voice low = tuneNote(Wave::Triangle, at, C3, 0.5, 1.0, 0.5);
    low.slide = -0.05;
    e.voices.push_back(low);
    return e;
}

Effect launchRefused()
{
    const Voice tick{.wave = Wave::Noise, .frequency = kWhite, .attack = 0.0005, .sustain = 0.003, .decay = 0.02,
                     .highPass = 1500, .noiseStream = 41};
    const Voice body{.frequency = 180, .attack = 0.0005, .sustain = 0.005, .decay = 0.015, .level = 0.5,
                     .lowPass = 2000};
    return {"launch_refused", -28, {tick, body}};
}

} // namespace

std::vector<Effect> gameEffects()
{
    return {missilesLaunched(), missilesReady(), enemyFired(), enemyDestroyed(),
            playerHit(),        citySaved(),     cityFallen(), launchRefused()};
}

} // namespace synth
