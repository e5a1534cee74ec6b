/*
 * Pairs a colour texture with the framebuffer that draws into it. DrawInto and ReadFrom change
 * OpenGL's global bindings and leave them changed, as the constructor does.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

RenderTarget::RenderTarget(glm::ivec2 size) : size(size) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // Blurs read past the border, and clamping gives them the edge pixel instead of the opposite
    // side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void RenderTarget::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport does not follow the framebuffer, and targets differ in size.
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::ReadFrom(int textureUnit, bool smooth) const {
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}
