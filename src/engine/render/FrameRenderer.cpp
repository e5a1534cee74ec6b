/*
 * Draws a frame in two passes over the enabled drawables: the world through the main camera, then
 * those on the screen, with a fixed view around the origin. If the camera's object has an enabled
 * `GlowEffect`, the world goes into the glow pass's picture first and is composed into the window
 * from there. Both passes share the texture sheets, and the draw call count is reset once, before
 * the first.
 */
#include "engine/render/FrameRenderer.h"

#include <GLES3/gl3.h>

#include "engine/Scripting.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/Painter.h"

namespace {

using Layer = std::vector<std::pair<Drawable::Depth, Drawable*>>;

Layer BackToFront(bool onScreen) {
    Layer layer;
    for (Drawable* drawable : Drawable::All()) {
        if (drawable->OnScreen() == onScreen) layer.emplace_back(drawable->GetDepth(), drawable);
    }
    std::sort(layer.begin(), layer.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return layer;
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawIntoWindow(const Viewport& viewport, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    // `glClear` ignores the viewport but obeys the scissor box. This clear therefore blackens the
    // whole window, and the one below fills only the viewport.
    Clear(Color::Black());
    if (background == Color::Black()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void FrameRenderer::Draw(const Viewport& viewport) {
    drawCalls = 0;
    sheets.BeginFrame();
    DrawWorld(viewport);
    DrawLayer(true, Camera::ViewAround({0, 0}), viewport.size);
}

void FrameRenderer::DrawWorld(const Viewport& viewport) {
    const Ref<Camera> camera = Camera::Main();
    const Color background = camera ? camera->Background() : Camera::defaultBackground;
    const Ref<GlowEffect> effect = camera ? camera->GetComponent<GlowEffect>() : nullptr;
    if (!effect || !effect->Enabled()) {
        DrawIntoWindow(viewport, background);
        DrawLayer(false, Camera::MainView(), viewport.size);
        return;
    }

    // The glow pass is kept between frames and rebuilt only when the viewport changes size.
    if (!glowPass || glowPass->World().Size() != viewport.size) glowPass = std::make_unique<GlowPass>(viewport.size);
    glowPass->World().DrawInto();
    Clear(background);
    DrawLayer(false, Camera::MainView(), viewport.size);
    glowPass->Gather();
    // The glow pass's picture already holds the background, so the window is only cleared to
    // black.
    DrawIntoWindow(viewport, Color::Black());
    // Strengths are passed relative to normal: a light strength of 1.5 becomes 0.5.
    glowPass->Compose({.light = effect->LightStrength() / GlowEffect::normalLightStrength,
                       .saturation = effect->Saturation() / GlowEffect::normalSaturation,
                       .plain = effect->PlainCover()});
    drawCalls += GlowPass::drawCalls;
}

void FrameRenderer::DrawLayer(bool onScreen, const Bounds& view, glm::ivec2 pixelSize) {
    const Layer layer = BackToFront(onScreen);
    // After an overflow the whole layer is gathered again with a new painter, and the batch is
    // drawn only once everything has fitted. A drawable's `Draw` can thus run several times in a
    // frame and must not count on running once.
    while (true) {
        Painter painter(sheets, view, pixelSize);
        for (const auto& [depth, drawable] : layer) drawable->Draw(painter);
        if (!sheets.Overflowed()) {
            drawCalls += batch.Draw(painter, sheets);
            return;
        }
        sheets.MakeRoom();
    }
}

Bitmap FrameRenderer::ReadPixels(const Viewport& viewport) const {
    Bitmap picture(viewport.size);
    glReadPixels(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
    const auto row = [&](int y) { return picture.bytes.begin() + picture.Offset(0, y); };
    // OpenGL returns the bottom row first, while a bitmap starts at the top. With 5 rows, 0 swaps
    // with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < picture.size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.size.y - 1 - y));
    return picture;
}
