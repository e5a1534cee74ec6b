// One channel of samples, and the studio tools that work on it: mixing, filtering, echo, reverb and metering.
#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;
// No baked sample is louder than this: a decibel under full scale.
constexpr float kCeiling = 0.89f;

using Signal = std::vector<float>;
// A finished sound: one channel, or left and right.
using Channels = std::vector<Signal>;

// A resonant two-pole filter that stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float cutoff, float resonance = 0.7f);
    Output Step(float sample);

private:
    float slope = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

size_t ToSamples(double seconds);
float FromDecibels(float decibels);
float ToDecibels(float gain);

// Adds `source` to `target` from `offset` on; the target grows as needed.
void Mix(Signal& target, const Signal& source, size_t offset = 0, float gain = 1);
void Scale(Signal& signal, float gain);
// Wraps whatever rings on past `length` round to the start, so that the signal loops without a seam.
void Fold(Signal& signal, size_t length);
// Turns a loop so that it starts at a zero crossing just before its old start, and so starts without a click.
void StartAtSilence(Channels& loop);
// Leaves quiet samples alone and bends loud ones so that they stay under the ceiling.
void RoundPeaks(Signal& signal);

// The repeats alone, each duller and `feedback` times as loud as the last.
Signal Echoes(const Signal& dry, float delay, float feedback);
// The reverberation alone, dying away over `seconds`. Another `spread` gives the other ear's version.
Signal Reverberation(const Signal& dry, float seconds, int spread = 0);

float Peak(const Signal& signal);
// The RMS in decibels of the loudest stretch of `window` seconds, with the deep bass counting less, as for the ear.
float Loudness(const Signal& signal, float window = 0.1f);

}  // namespace bake::sound
