// Draws the scene: the world through the main camera, the glow pass over it, then the screen canvases. It needs a
// current OpenGL ES 3 context for as long as it lives.
#pragma once

#include <memory>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlowPass.h"
#include "engine/render/gl/SpriteBatch.h"
#include "engine/render/gl/TextureSheets.h"

// A rectangle of a window's pixels, from the lower left.
struct Viewport {
    glm::ivec2 origin{}, size{};
};

class FrameRenderer {
public:
    // Whatever of the window lies outside the viewport turns black.
    void Draw(const Viewport& viewport);
    Bitmap ReadPixels(const Viewport& viewport) const;
    // Of the last frame.
    int DrawCalls() const { return drawCalls; }

private:
    void DrawWorld(const Viewport& viewport);
    void DrawLayer(bool onScreen, const Bounds& view, glm::ivec2 pixelSize);

    TextureSheets sheets;
    SpriteBatch batch;
    std::unique_ptr<GlowPass> glowPass;
    int drawCalls = 0;
};
