/*
 * The signal toolkit: filters, mixing, echo, reverb, peak limiting and loudness measurement on
 * plain sample buffers. Echoes and Reverberation return just the wet sound, longer than their
 * input to hold the tail, for the caller to mix in. Both are built on AddComb, and the reverb then
 * blurs its combs with Diffuse. Filter keeps its state from one Step to the next, so a signal
 * needs a filter of its own.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

// Added inside feedback loops, which would otherwise decay into denormal numbers and crawl.
constexpr float kFloor = 1e-18f;

// Feeds a delay line back into itself through a gentle low-pass, and adds what comes out to `wet`.
void AddComb(Signal& wet, const Signal& dry, size_t delay, float feedback, float brightness) {
    Signal line(delay);
    float smoothed = 0;
    for (size_t i = 0, at = 0; i < wet.size(); ++i) {
        // The slot is read before it is overwritten, so the sound comes out exactly `delay`
        // samples late. The smoothed value is what goes back in, which makes later repeats duller
        // as well as quieter.
        smoothed += brightness * (line[at] - smoothed);
        wet[i] += smoothed;
        line[at] = (i < dry.size() ? dry[i] : 0) + smoothed * feedback + kFloor;
        if (++at == delay) at = 0;
    }
}

// An all-pass filter: smears each reflection into many.
void Diffuse(Signal& signal, size_t delay) {
    constexpr float kFeedback = 0.6f;
    Signal line(delay);
    size_t at = 0;
    for (float& sample : signal) {
        // Feeding back and subtracting with the same factor leaves the level of each frequency
        // unchanged; just the timing is spread.
        const float fed = sample + line[at] * kFeedback;
        sample = line[at] - fed * kFeedback;
        line[at] = fed;
        if (++at == delay) at = 0;
    }
}

}  // namespace

void Filter::Tune(float cutoff, float resonance) {
    // The tangent grows without limit towards half the sample rate, hence the clamp. The states
    // are left alone, so a cutoff can be changed in the middle of a sound.
    slope = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff / kSampleRate, 0.0001f, 0.45f));
    damping = 1 / resonance;
    scale = 1 / (1 + slope * (slope + damping));
}

Filter::Output Filter::Step(float sample) {
    // Solves high = sample - damping * band - low, in which band and low themselves depend on
    // high. That keeps the filter steady while its cutoff moves.
    const float high = (sample + kFloor - (slope + damping) * bandState - lowState) * scale;
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = slope * high + band;
    lowState = slope * band + low;
    return {low, band, high};
}

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

float FromDecibels(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float ToDecibels(float gain) {
    // Silence reads as -120 dB instead of minus infinity.
    return 20 * std::log10(std::max(gain, 1e-6f));
}

void Mix(Signal& target, const Signal& source, size_t offset, float gain) {
    // The target grows with zeros as needed, so tracks can be built up from empty signals.
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void Fold(Signal& signal, size_t length) {
    // With a length of 100, sample 230 is added to sample 30, so tails longer than the loop wrap
    // several times.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void StartAtSilence(Channels& loop) {
    const size_t length = loop.front().size();
    const auto height = [&](size_t at) { return std::abs(loop.front()[at]) + std::abs(loop.back()[at]); };
    size_t start = length - 1;
    // Searches the last 40 ms for the point where both sides are quietest and rotates the loop to
    // start there. The channels move together, and the opening beat comes at most 40 ms later.
    // They must be of equal length and not empty.
    for (size_t at = length - std::min(length, ToSamples(0.04)); at < length; ++at) {
        if (height(at) < height(start)) start = at;
    }
    for (Signal& channel : loop) std::ranges::rotate(channel, channel.begin() + static_cast<std::ptrdiff_t>(start));
}

void RoundPeaks(Signal& signal) {
    constexpr float kKnee = 0.6f;
    constexpr float kRoom = kCeiling - kKnee;
    for (float& sample : signal) {
        const float excess = std::abs(sample) - kKnee;
        // Up to the knee samples are untouched. Above it the curve sets off with the same slope,
        // so there is no corner, and levels out at kCeiling.
        if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

Signal Echoes(const Signal& dry, float delay, float feedback) {
    // Room for the echoes to fall by 60 dB: a feedback of 0.35 loses about 9.1 dB a repeat, which
    // gives about 7.6 delays. Feedback must be below 1, where the loss would be 0.
    const float repeatsUntilSilent = 1 - 60 / ToDecibels(feedback);
    Signal wet(dry.size() + ToSamples(delay * repeatsUntilSilent));
    AddComb(wet, dry, std::max<size_t>(1, ToSamples(delay)), feedback, 0.4f);
    return wet;
}

Signal Reverberation(const Signal& dry, float seconds, int spread) {
    // Rumble in a reverb only muddies the mix.
    Signal input = dry;
    Filter rumble;
    rumble.Tune(220);
    for (float& sample : input) sample = rumble.Step(sample).high * 0.25f;

    // The delays are primes, so that the reflections never line up into a ring.
    Signal wet(dry.size() + ToSamples(seconds));
    for (int delay : {1087, 1229, 1381, 1523, 1693, 1867}) {
        // A shorter delay goes round more often in the same time, so it must lose less per trip.
        // At 60 trips each takes 1 dB, and the combs fade by 60 dB together.
        const float trips = seconds * kSampleRate / static_cast<float>(delay + spread);
        AddComb(wet, input, delay + spread, FromDecibels(-60 / trips), 0.55f);
    }
    for (int delay : {593, 379, 149}) Diffuse(wet, delay + spread);
    return wet;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The loudest window of the signal, as a root mean square after a high-pass that discounts deep
// bass. The sum slides along by adding the newest square and dropping the oldest. It is divided by
// the full window even for shorter sounds: a steady 0.1 seconds in a window of 0.4 reads 6 dB
// lower.
float Loudness(const Signal& signal, float window) {
    Filter weighting;
    weighting.Tune(70, 0.5f);
    Signal squares(ToSamples(window));
    double sum = 0, loudest = 0;
    size_t at = 0;
    for (float sample : signal) {
        const float heard = weighting.Step(sample).high + 1e-9f;
        sum += heard * heard - squares[at];
        squares[at] = heard * heard;
        loudest = std::max(loudest, sum);
        if (++at == squares.size()) at = 0;
    }
    return ToDecibels(static_cast<float>(std::sqrt(loudest / static_cast<double>(squares.size()))));
}

}  // namespace bake::sound
