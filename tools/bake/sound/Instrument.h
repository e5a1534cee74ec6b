// An "instrument" recipe: the layers of one note or drum hit, and the instrument's place in the mix.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/Layer.h"
#include "bake/sound/Pattern.h"

namespace bake::sound {

struct Instrument {
    explicit Instrument(const Statement& recipe) : layers(Layer::ParseAll(recipe, false)) {
        recipe.AllowOptions({"level", "pan", "echo", "room", "low", "gate"});
        level = recipe.Number("level", -20, -60, 0);
        pan = recipe.Number("pan", 0, -1, 1);
        echo = recipe.Number("echo", 0, 0, 1);
        room = recipe.Number("room", 0, 0, 2);
        gate = recipe.Number("gate", 0.9f, 0.05f, 1);
        lowest = ParseNote(recipe, recipe.Has("low") ? recipe.options.at("low") : "G3");
    }

    std::vector<Layer> layers;
    float level, pan, echo, room;
    float gate;  // the share of its length for which a note is held
    int lowest;
};

using Instruments = std::map<std::string, Instrument>;

}  // namespace bake::sound
