// Draws all that a painter has gathered, with the one sprite shader, in one call.
#pragma once

#include "engine/render/gl/Shader.h"

class Painter;
class TextureSheets;

class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();

    // Returns the number of draw calls made.
    int Draw(const Painter& painter, const TextureSheets& sheets) const;

private:
    Shader shader;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};
