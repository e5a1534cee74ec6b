// A "sound" recipe: layers mixed to a stated loudness, as one mono clip or as several numbered variants.
#pragma once

#include <string>
#include <vector>

#include "bake/sound/Layer.h"

namespace bake::sound {

class Effect {
public:
    explicit Effect(const Statement& recipe);

    // Variants count from 1.
    int Variants() const { return variants; }
    std::string Name(int variant) const;
    Channels Render(int variant) const;

private:
    std::string name;
    std::vector<Layer> layers;
    int variants;
    float vary, level, drive, loop;
    float echoDelay, echoFeedback, roomMix, roomSeconds;
};

}  // namespace bake::sound
