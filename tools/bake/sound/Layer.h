// One line of a recipe: an oscillator through its filters, drive and envelope. Effects and instruments are stacks of
// these.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bake/sound/Signal.h"
#include "bake/sound/Statement.h"

namespace bake::sound {

// How a recipe is played this time.
struct Strike {
    float pitch = 1;  // Multiplies every pitch: a note's frequency, or a variant's detuning.
    float tone = 1;   // Multiplies every cutoff.
    float held = 0;   // Seconds for which the note is held.
    uint32_t seed = 1;
};

// A frequency that glides through its points, such as "900>60@0.1".
class Sweep {
public:
    Sweep(const Statement& statement, const std::string& text);

    float At(float time, float layerLength) const;

private:
    std::vector<float> points;
    std::optional<float> duration;
};

class Layer {
public:
    enum class Wave { Sine, Triangle, Saw, Square, Pulse, Metal, Noise, Crackle };

    // The children of a recipe's heading. Only an instrument's layers may leave their length to the note.
    static std::vector<Layer> ParseAll(const Statement& recipe, bool lengthRequired);
    static Signal RenderAll(const std::vector<Layer>& layers, Strike strike);

private:
    explicit Layer(const Statement& statement);

    Signal Render(const Strike& strike) const;
    float Envelope(float time, float total) const;

    Wave wave;
    std::optional<Sweep> pitch, lowPass, highPass, bandPass;
    std::optional<float> length;
    float start, gain, resonance, drive;
    float attack, decay, sustain, release;
    struct Wobble {
        float rate, depth;
    } vibrato, tremolo, modulation;
    struct Repeat {
        int count;
        float interval, pitchStep, gainStep;
    } repeat;
};

}  // namespace bake::sound
