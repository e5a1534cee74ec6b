/*
 * Turns the atlas's pixel measures, which run down from the top left, into units and fractions
 * that run up, and traces the outline once, on the first request.
 */
#include "engine/render/Sprite.h"

#include "engine/render/AtlasPage.h"
#include "engine/render/OutlineTracer.h"

Vector2 Sprite::Pivot() const {
    return {source.pivot.x / source.frameSize.x, 1 - source.pivot.y / source.frameSize.y};
}

Insets Sprite::Border() const {
    const float unit = 1 / source.pixelsPerUnit;
    const Insets& border = source.border;
    return {border.left * unit, border.top * unit, border.right * unit, border.bottom * unit};
}

const std::vector<Sprite::Polygon>& Sprite::Outline() const {
    if (outline) return *outline;

    const glm::ivec2 corner(source.rect.min);
    outline = TraceOutlines(glm::ivec2(source.rect.Size()),
                            [&](glm::ivec2 pixel) { return source.page->IsOpaque(corner + pixel); });
    for (Polygon& polygon : *outline) {
        for (Vector2& point : polygon) {
            // With the pivot at (50, 80) and 100 pixels to the unit, the frame's point (70, 30)
            // becomes (0.2, 0.5).
            point = (point + source.offset - source.pivot) * Vector2(1, -1) / source.pixelsPerUnit;
        }
    }
    return *outline;
}
