/*
 * Turns the lines under a recipe's heading into layers and renders them to samples. ParseAll
 * builds the layers and checks their options, so that rendering can divide by attack, decay and
 * release without testing them. RenderAll plays each layer as often as its repeat asks and mixes
 * the results into one signal. For one repetition, Render steps an Oscillator and sends its output
 * through low-pass, high-pass, band-pass, drive, tremolo and envelope, in that order. The random
 * numbers depend on the Strike's seed alone, so a render can be repeated.
 */
#include "bake/sound/Layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kLongest = 20;       // seconds
constexpr size_t kSweepStride = 16;  // samples between two readings of the sweeps

Layer::Wave ParseWave(const Statement& statement) {
    using enum Layer::Wave;
    static const std::map<std::string, Layer::Wave> waves = {{"sine", Sine},     {"tri", Triangle},   {"saw", Saw},
                                                             {"square", Square}, {"pulse", Pulse},    {"metal", Metal},
                                                             {"noise", Noise},   {"crackle", Crackle}};
    const auto found = waves.find(statement.words[0]);
    // The iterator is dereferenced right after this, which relies on Fail not returning.
    if (found == waves.end()) statement.Fail(fmt::format("unknown wave '{}'", statement.words[0]));
    return found->second;
}

std::optional<Sweep> ParseSweep(const Statement& statement, const std::string& option) {
    if (!statement.Has(option)) return std::nullopt;
    return Sweep(statement, statement.options.at(option));
}

// Whole turns are dropped in double, before the cast, so a long sound keeps the precision of its
// phase.
float Sine(double turns) {
    return std::sin(kTurn * static_cast<float>(turns - std::floor(turns)));
}

// A saw whose jump is rounded over one sample to either side, which keeps high notes from aliasing.
float SmoothSaw(double turns, float step) {
    // The two corrections bring both sides of the jump to 0: phase 0 gives -1 + 1. With a step of
    // 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65.
    const float phase = static_cast<float>(turns - std::floor(turns));
    const float after = std::max(0.f, 1 - phase / step);
    const float before = std::max(0.f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

// The partials of a struck plate; the higher ones die sooner.
float Clang(double turns, float step, float progress) {
    constexpr std::array kPartials = {1.f, 1.51f, 2.32f, 2.76f, 4.07f, 5.4f};
    float sum = 0, weight = 0.45f;
    for (float partial : kPartials) {
        // A partial close to half the sample rate or above it would fold back as a false tone, so
        // it is left out.
        if (partial * step < 0.45f) sum += weight * Sine(turns * partial);
        // From one partial to the next the weight is multiplied by 0.85 at the layer's start, but
        // by 0.35 at its end.
        weight *= 0.85f - 0.5f * progress;
    }
    return sum;
}

// A low cutoff leaves little of white noise. This gain gives part of it back, so that a rumble keeps its body.
float NoiseMakeUp(float cutoff) {
    // A cutoff of 11000 or more gives 1; 1100 gives 10 to the power 0.38, about 2.4.
    return std::max(1.f, std::pow(11000 / cutoff, 0.38f));
}

class Oscillator {
public:
    Oscillator(Layer::Wave wave, uint32_t seed) : wave(wave), random(seed) {}

    double Turns() const { return turns; }

    // `step` is in turns a sample, `shift` in turns, `progress` from 0 to 1 over the layer.
    float Next(float step, float shift, float progress) {
        // Noise draws a new value when the phase passes a whole turn. A step of 0.25 holds a value
        // for four samples; a step of 1 draws a fresh one for each sample.
        const bool wrapped = std::floor(turns + step) != std::floor(turns);
        turns += step;
        const double at = turns + shift;
        switch (wave) {
            case Layer::Wave::Sine: return Sine(at);
            // The quarter turn makes the triangle start at 0 and rise, as the sine does.
            case Layer::Wave::Triangle: return static_cast<float>(4 * std::abs(at + 0.25 - std::round(at + 0.25)) - 1);
            case Layer::Wave::Saw: return SmoothSaw(at, step);
            case Layer::Wave::Square: return SmoothSaw(at, step) - SmoothSaw(at + 0.5, step);
            // Away from the jumps this is -0.5 for three quarters of a turn and 1.5 for the last
            // quarter, so it averages 0.
            case Layer::Wave::Pulse: return SmoothSaw(at, step) - SmoothSaw(at + 0.25, step);
            case Layer::Wave::Metal: return Clang(at, step, progress);
            case Layer::Wave::Noise:
                if (wrapped) held = White();
                return held;
            case Layer::Wave::Crackle:
                // White() is spread evenly from -1 to 1, so the chance of a new click is `step` a
                // sample: the pitch is the average number of clicks a second. Between clicks the
                // burst fades by 2.5% a sample.
                held = std::abs(White()) < step ? 1 : held * 0.975f + 1e-9f;
                return 2 * held * White();
        }
        return 0;
    }

private:
    // Not a standard distribution: those differ from one library to the next.
    float White() { return static_cast<float>(random() >> 8) / (1 << 23) - 1; }

    Layer::Wave wave;
    std::mt19937 random;
    double turns = 0;
    float held = 0;
};

}  // namespace

Sweep::Sweep(const Statement& statement, const std::string& text) {
    const size_t at = text.find('@');
    for (const std::string& point : Split(text.substr(0, at), ">")) points.push_back(statement.ToNumber(point));
    if (at != std::string::npos) duration = statement.ToNumber(text.substr(at + 1));
    if (points.empty() || std::ranges::min(points) <= 0 || duration.value_or(1) <= 0) {
        statement.Fail(fmt::format("'{}' needs numbers above 0", text));
    }
}

float Sweep::At(float time, float layerLength) const {
    const float position = time / duration.value_or(layerLength) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<float>(index));
}

std::vector<Layer> Layer::ParseAll(const Statement& recipe, bool lengthRequired) {
    if (recipe.children.empty()) recipe.Fail("a recipe needs at least one layer");
    std::vector<Layer> layers;
    for (const Statement& line : recipe.children) {
        // The constructor is private, so the layer is built here and moved in; emplace_back could
        // not reach it.
        layers.push_back(Layer(line));
        if (lengthRequired && !line.Has("len")) line.Fail("len is missing");
    }
    return layers;
}

Layer::Layer(const Statement& line) : wave(ParseWave(line)) {
    line.AllowOptions({"len", "at", "gain", "attack", "decay", "sustain", "release", "lp", "hp", "bp", "q", "drive",
                       "fm", "vibrato", "tremolo", "repeat"});
    if (line.words.size() > 2) line.Fail(fmt::format("unexpected '{}'", line.words[2]));
    if (!line.children.empty()) line.children.front().Fail("this line is indented too far");
    // Noise alone may leave out its pitch. Render then keeps a step of 1, which is plain white
    // noise.
    if (wave != Wave::Noise || line.words.size() > 1) pitch = Sweep(line, line.Word(1, "the pitch"));
    lowPass = ParseSweep(line, "lp");
    highPass = ParseSweep(line, "hp");
    bandPass = ParseSweep(line, "bp");
    if (line.Has("len")) length = line.Number("len", 0, 0.002f, kLongest);
    start = line.Number("at", 0, 0, kLongest);
    gain = line.Number("gain", 1, 0, 100);
    resonance = line.Number("q", 0.7f, 0.3f, 40);
    drive = line.Number("drive", 0, 0, 100);
    attack = line.Number("attack", 0.001f, 0.0005f, kLongest);
    // The defaults of decay and release derive from `length`, which must be read first. A len of
    // 0.7 gives a decay of 0.2 and a release of 0.21. The lower limits keep Envelope from dividing
    // by zero.
    decay = line.Number("decay", length.value_or(1) / 3.5f, 0.001f, kLongest);
    sustain = line.Number("sustain", 0, 0, 1);
    release = line.Number("release", length ? *length * 0.3f : 0.04f, 0.001f, kLongest);

    const auto wobble = [&](const std::string& option) {
        const auto values = line.Numbers(option, {0, 0});
        return Wobble{values[0], values[1]};
    };
    // Both options give a rate, then a depth. Vibrato's depth is in semitones to either side;
    // tremolo's is the share of the volume taken away at the lowest point.
    vibrato = wobble("vibrato");
    tremolo = wobble("tremolo");
    // The rate is a multiple of the oscillator's own turns, not a frequency, so the timbre stays
    // the same from note to note. The depth is in radians.
    modulation = wobble("fm");
    const auto repeats = line.Numbers("repeat", {1, 0.1f, 1, 1});
    if (repeats[0] < 1 || repeats[0] > 200 || repeats[0] * repeats[1] > kLongest || repeats[2] == 0) {
        line.Fail("repeat is out of range");
    }
    repeat = {static_cast<int>(repeats[0]), repeats[1], repeats[2], repeats[3]};
}

Signal Layer::RenderAll(const std::vector<Layer>& layers, Strike strike) {
    Signal sum;
    for (const Layer& layer : layers) {
        Strike repetition = strike;
        float gain = layer.gain;
        for (int i = 0; i < layer.repeat.count; ++i) {
            // The seed counts on through repetitions and layers, so that no two of them within
            // this call share their noise.
            repetition.seed = ++strike.seed;
            Mix(sum, layer.Render(repetition), ToSamples(layer.start + i * layer.repeat.interval), gain);
            // Steps compound: with a gain step of 0.5 the third repetition plays at a quarter. The
            // cutoffs follow the pitch, so the filters keep their place relative to the tone.
            repetition.pitch *= layer.repeat.pitchStep;
            repetition.tone *= layer.repeat.pitchStep;
            gain *= layer.repeat.gainStep;
        }
    }
    return sum;
}

Signal Layer::Render(const Strike& strike) const {
    // A layer without a length lasts as long as the note is held, plus its release.
    const float total = length.value_or(strike.held + release);
    Signal samples(ToSamples(total));
    Oscillator oscillator(wave, strike.seed);
    Filter low, high, band;
    float step = 1, makeUp = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // Powers and tangents are costly, so they are worked out once per stride. Sample 0 is
        // included, which tunes the filters and sets the step before their first use.
        if (i % kSweepStride == 0) {
            const float bend = std::exp2(vibrato.depth / 12 * Sine(vibrato.rate * time));
            if (pitch) step = pitch->At(time, total) * strike.pitch * bend / kSampleRate;
            if (lowPass) low.Tune(lowPass->At(time, total) * strike.tone, resonance);
            if (highPass) high.Tune(highPass->At(time, total) * strike.tone);
            if (bandPass) band.Tune(bandPass->At(time, total) * strike.tone, resonance);
            // The band-pass decides the make-up gain if there is one, since it leaves the least of
            // the noise.
            const auto& narrowing = bandPass ? bandPass : lowPass;
            if (!pitch && narrowing) makeUp = NoiseMakeUp(narrowing->At(time, total));
        }
        const float envelope = Envelope(time, total);
        // The modulation follows the envelope, so that the tone mellows as it fades, like a struck thing's.
        const float shift =
            modulation.depth > 0 ? modulation.depth / kTurn * envelope * Sine(oscillator.Turns() * modulation.rate) : 0;
        float sample = oscillator.Next(step, shift, time / total) * makeUp;
        if (lowPass) sample = low.Step(sample).low;
        if (highPass) sample = high.Step(sample).high;
        if (bandPass) sample = band.Step(sample).band;
        // Drive comes before the envelope, so the distortion does not thin out as the sound fades.
        if (drive > 0) sample = std::tanh(sample * drive);
        // The quarter turn back starts the tremolo at full volume. A depth of 0.5 then swings
        // between 1 and 0.5.
        if (tremolo.depth > 0) sample *= 1 - tremolo.depth * (0.5f + 0.5f * Sine(tremolo.rate * time - 0.25f));
        samples[i] = sample * envelope;
    }
    return samples;
}

// A linear attack, an exponential fall towards `sustain`, and a linear fade to 0 over the last
// `release` seconds. When the length comes from the note, that fade starts just as the note is let
// go. A release longer than the layer lowers it from the start.
float Layer::Envelope(float time, float total) const {
    const float body = time < attack ? time / attack : sustain + (1 - sustain) * std::exp((attack - time) / decay);
    return body * std::min(1.f, (total - time) / release);
}

}  // namespace bake::sound
