/*
 * Turns a sound's recipe into finished clips. The constructor checks the options and parses the
 * layers; Render then mixes the layers for one variant and passes the signal through drive, offset
 * removal, echo and room before it sets the loudness. Variants count from 1 and differ in pitch,
 * tone and seed.
 */
#include "bake/sound/Effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

constexpr std::string_view kNumberMark = "{}";

void RemoveOffset(Signal& signal) {
    Filter filter;
    filter.Tune(25);
    for (float& sample : signal) sample = filter.Step(sample).high;
}

// Cuts the tail where it can no longer be heard, and fades what is left to nothing.
void EndInSilence(Signal& signal) {
    // -54 dB is about a 500th of the peak. A signal of pure silence has a threshold of 0, so
    // nothing is cut from it.
    const float inaudible = Peak(signal) * FromDecibels(-54);
    while (signal.size() > 1 && std::abs(signal.back()) < inaudible) signal.pop_back();
    const size_t fade = std::min(signal.size(), ToSamples(0.008));
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Effect::Effect(const Statement& recipe) : name(recipe.Word(1, "the name")), layers(Layer::ParseAll(recipe, true)) {
    recipe.AllowOptions({"level", "variants", "vary", "drive", "echo", "room", "loop"});
    variants = static_cast<int>(recipe.Number("variants", 1, 1, 99));
    // Without the mark all variants would share one name; with it but no variants, Name would
    // leave it in.
    if ((variants > 1) != (name.find(kNumberMark) != std::string::npos)) {
        recipe.Fail("a name has {} exactly when the sound has variants");
    }
    vary = recipe.Number("vary", 2, 0, 24);
    level = recipe.Number("level", -20, -60, -6);
    drive = recipe.Number("drive", 0, 0, 100);
    loop = recipe.Number("loop", 0, 0.05f, 60);

    const auto echo = recipe.Numbers("echo", {0, 0.3f});
    if (echo[0] > 2 || echo[1] > 0.9f) recipe.Fail("echo is at most 2,0.9");
    echoDelay = echo[0];
    echoFeedback = echo[1];
    const auto room = recipe.Numbers("room", {0, 0.6f});
    if (room[1] < 0.1f || room[1] > 10) recipe.Fail("a room rings for 0.1 to 10 seconds");
    roomMix = room[0];
    roomSeconds = room[1];
}

std::string Effect::Name(int variant) const {
    if (variants == 1) return name;
    return std::string(name).replace(name.find(kNumberMark), kNumberMark.size(), std::to_string(variant));
}

Channels Effect::Render(int variant) const {
    // Steps of the golden ratio spread any number of variants evenly over -1..1, with the first in the middle.
    const float spread = 2 * std::fmod(0.5f + static_cast<float>(variant - 1) * std::numbers::phi_v<float>, 1.f) - 1;
    // With `vary` at 2 semitones, variant 1 has spread 0 and is unchanged. Variant 2 has 2 * 0.118
    // - 1 = -0.764, which gives a factor of about 0.916.
    const float detune = std::exp2(spread * vary / 12);
    Signal signal = Layer::RenderAll(layers, {.pitch = detune, .tone = detune, .seed = 1000u * variant});

    if (drive > 0) {
        for (float& sample : signal) sample = std::tanh(sample * drive);
    }
    RemoveOffset(signal);
    if (echoDelay > 0) Mix(signal, Echoes(signal, echoDelay, echoFeedback), 0, echoFeedback);
    if (roomMix > 0) Mix(signal, Reverberation(signal, roomSeconds), 0, roomMix);
    // A loop is not trimmed or faded, as that would change its length and break the join.
    if (loop > 0) {
        Fold(signal, ToSamples(loop));
    } else {
        EndInSilence(signal);
    }
    // Measured after the effects, which change the loudness; the rounding follows, since this gain
    // may raise the peaks.
    Scale(signal, FromDecibels(level - Loudness(signal)));
    RoundPeaks(signal);

    Channels clip{std::move(signal)};
    if (loop > 0) StartAtSilence(clip);
    return clip;
}

}  // namespace bake::sound
