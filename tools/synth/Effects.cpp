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

constexpr int C4 = -9, Eb4 = -6, F4 = -4, G4 = -2, C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19, A6 = 24;

Voice missileRoar()
{
    Voice v;
    v.wave = Wave::Noise;
    v.frequency = 20000;
    v.attack = 0.012;
    v.sustain = 0.06;
    v.punch = 0.6;
    v.decay = 0.38;
    v.lowPass = 900;
    v.lowPassSlide = 2;
    v.highPass = 250;
    v.seed = 11;
    return v;
}

Voice missileWhine(double at, double frequency, double level)
{
    Voice v;
    v.wave = Wave::Square;
    v.duty = 0.3;
    v.at = at;
    v.frequency = frequency;
    v.slide = 2.5;
    v.attack = 0.004;
    v.sustain = 0.03;
    v.decay = 0.18;
    v.lowPass = 2500;
    v.level = level;
    return v;
}

Voice chime(double at, int pitch)
{
    Voice v;
    v.wave = Wave::Triangle;
    v.at = at;
    v.frequency = note(pitch);
    v.attack = 0.003;
    v.sustain = 0.02;
    v.decay = 0.22;
    v.lowPass = 6000;
    return v;
}

Voice pew(double at, double frequency)
{
    Voice v;
    v.wave = Wave::Square;
    v.at = at;
    v.frequency = frequency;
    v.slide = -3.5;
    v.attack = 0.002;
    v.sustain = 0.02;
    v.decay = 0.1;
    v.lowPass = 5000;
    return v;
}

// Noise that rumbles lower and darker as it dies, after a punch.
Voice blast(double changes, double length, std::uint64_t seed)
{
    Voice v;
    v.wave = Wave::Noise;
    v.frequency = changes;
    v.slide = -1.2;
    v.attack = 0.002;
    v.sustain = 0.08;
    v.punch = 0.8;
    v.decay = length;
    v.lowPass = 4000;
    v.lowPassSlide = -2.5;
    v.seed = seed;
    return v;
}

Voice thump(double frequency, double level)
{
    Voice v;
    v.wave = Wave::Sine;
    v.frequency = frequency;
    v.slide = -2;
    v.attack = 0.002;
    v.sustain = 0.05;
    v.decay = 0.35;
    v.level = level;
    return v;
}

// One note of a tune; `hold` is how long it sounds before it fades.
Voice tuneNote(Wave wave, double at, int pitch, double hold, double fall, double level)
{
    Voice v;
    v.wave = wave;
    v.at = at;
    v.frequency = note(pitch);
    v.attack = 0.006;
    v.sustain = hold;
    v.decay = fall;
    v.level = level;
    return v;
}

Effect missilesLaunched()
{
    return {"missiles_launched", -18, {missileRoar(), missileWhine(0, 220, 0.35), missileWhine(0.025, 233, 0.3)}};
}

Effect missilesReady()
{
    return {"missiles_ready", -20, {chime(0, E6), chime(0.09, A6)}};
}

Effect enemyFired()
{
    return {"enemy_fired", -19, {pew(0, 1100), pew(0.07, 1000)}};
}

Effect enemyDestroyed()
{
    return {"enemy_destroyed", -17, {blast(400, 0.8, 21), thump(120, 0.8)}};
}

Effect playerHit()
{
    Voice crunch = blast(900, 0.45, 31);
    crunch.slide = -1;
    crunch.punch = 1;
    crunch.lowPass = 6000;
    crunch.lowPassSlide = -3;
    crunch.highPass = 150;
    Voice wail;
    wail.wave = Wave::Saw;
    wail.frequency = 520;
    wail.slide = -2.2;
    wail.vibratoDepth = 0.8;
    wail.vibratoRate = 18;
    wail.attack = 0.003;
    wail.sustain = 0.1;
    wail.decay = 0.4;
    wail.lowPass = 3000;
    wail.level = 0.45;
    return {"player_hit", -17, {crunch, wail}};
}

Effect citySaved()
{
    Effect e{"city_saved", -18, {}};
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
    Effect e{"city_fallen", -18, {}};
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
    Voice low = tuneNote(Wave::Triangle, at, C4 - 12, 0.5, 1.0, 0.5);
    low.slide = -0.05;
    e.voices.push_back(low);
    return e;
}

Effect launchRefused()
{
    Voice tick;
    tick.wave = Wave::Noise;
    tick.frequency = 20000;
    tick.attack = 0.0005;
    tick.sustain = 0.003;
    tick.decay = 0.02;
    tick.highPass = 1500;
    tick.seed = 41;
    Voice body;
    body.wave = Wave::Square;
    body.frequency = 180;
    body.attack = 0.0005;
    body.sustain = 0.005;
    body.decay = 0.015;
    body.lowPass = 2000;
    body.level = 0.5;
    return {"launch_refused", -30, {tick, body}};
}

} // namespace

std::vector<Effect> gameEffects()
{
    return {missilesLaunched(), missilesReady(), enemyFired(), enemyDestroyed(),
            playerHit(),        citySaved(),     cityFallen(), launchRefused()};
}

} // namespace synth
