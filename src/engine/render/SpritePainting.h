// Fits a sprite to a rectangle: stretched whole, sliced or tiled.
#pragma once

#include "engine/base/Math.h"

class Painter;
class Sprite;

enum class DrawMode {
    Simple,
    Sliced,  // The border keeps its size and the middle stretches.
    Tiled,   // The border keeps its size and the middle repeats, from the lower left.
};

// `scale` is the size, in the painter's local units, at which one world unit of a border or a tile is drawn.
void PaintSprite(Painter& painter, const Sprite& sprite, const Bounds& area, DrawMode mode, float scale = 1);
