// A texture that can be drawn into.
#pragma once

#include "engine/base/Math.h"

class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();
    // A copy would delete the same texture and framebuffer a second time.
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return size; }
    void DrawInto() const;
    // Without `smooth`, the nearest texel is read unblended.
    void ReadFrom(int textureUnit, bool smooth = true) const;

private:
    glm::ivec2 size;
    unsigned texture = 0, framebuffer = 0;
};
