// The full-screen pass over the world's picture: a halo around what is bright, a vignette, then light, saturation
// and the plain colour.
#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"

class GlowPass {
public:
    struct Look {
        float light = 1, saturation = 1;  // 1 leaves the picture as it is.
        Color plain;                      // Covers the picture by its alpha.
    };
    static constexpr int drawCalls = 4;

    explicit GlowPass(glm::ivec2 size);

    const RenderTarget& World() const { return world; }
    // Makes the halo from what was drawn into `World`.
    void Gather() const;
    // Draws the finished picture into the current framebuffer.
    void Compose(const Look& look) const;

private:
    void Blur(const RenderTarget& from, const RenderTarget& to, Vector2 direction) const;

    RenderTarget world, halo, scratch;
    Shader pickBright, blur, compose;
};
