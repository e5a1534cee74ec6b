/*
 * Places a sprite by its object's transform and paints it from back to front: the halo's rings,
 * the outline's ring, then the sprite itself. Drawing, bounds and outline share one size and one
 * mirroring, so they agree on where the sprite lies. Mirroring comes before the object's transform
 * and turns around the pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Scripting.h"
#include "engine/render/ColorTweens.h"
#include "engine/render/Painter.h"

REGISTER_COMPONENT(SpriteRenderer);

namespace {

// An outline or a halo is a ring of silhouettes behind the sprite. Lengths are in world units.
constexpr int ringCopies = 8;
constexpr float outlineRadius = 0.014f;
constexpr float flickerRate = 23;  // radians a second
constexpr float haloRadii[] = {0.05f, 0.033f, 0.016f};
// Each silhouette's alpha swings between 0.06 and 0.12, before the sprite's own alpha is applied.
constexpr float haloAlpha = 0.09f, haloPulse = 0.03f, haloPulseRate = 7;

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY)
        .Add("mode", &SpriteRenderer::mode)
        .Add("size", &SpriteRenderer::size)
        .Add("additive", &SpriteRenderer::additive);
}

Vector2 SpriteRenderer::Size() const {
    if (size) return *size;
    return sprite ? sprite->Size() : Vector2(0);
}

Bounds SpriteRenderer::Area() const {
    if (!sprite) return {};
    const Vector2 drawn = Size(), pivot = sprite->Pivot();
    // A pivot of (0.5, 0.25) and a size of (2, 4) give an area from (-1, -1) to (1, 3).
    return {-pivot * drawn, (1.0f - pivot) * drawn};
}

Affine SpriteRenderer::Mirror() const {
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

Bounds SpriteRenderer::WorldBounds() const {
    return Transformed(Area(), GetTransform()->LocalToWorld() * Mirror());
}

std::vector<Sprite::Polygon> SpriteRenderer::LocalOutline() const {
    if (!sprite) return {};
    std::vector<Sprite::Polygon> polygons = sprite->Outline();
    // The outline was traced at the sprite's own size, so only the ratio to the drawn size is
    // applied, negative on a flipped axis.
    const Vector2 stretch = Mirror().Direction(Size() / sprite->Size());
    for (Sprite::Polygon& polygon : polygons) {
        for (Vector2& point : polygon) point *= stretch;
        // A single flip turns the polygons clockwise, and reversing the points restores their
        // order. Two flips make a half turn, which keeps it.
        if (flipX != flipY) std::ranges::reverse(polygon);
    }
    return polygons;
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || color.a <= 0) return;
    const Affine placement = GetTransform()->LocalToWorld() * Mirror();
    const Bounds area = Area();
    painter.SetTransform(placement);
    if (!painter.Sees(area)) return;

    const Material::Values& look = material.GetValues();
    const Painter::ClipScope clips(painter);
    // The clip's point lies `clipLeft` in from the area's right edge. At the full width or more,
    // no clip is set.
    if (look.clipLeft < area.Size().x) painter.Clip({area.max.x - look.clipLeft, 0}, {1, 0});

    if (look.glow) {
        const float alpha = haloAlpha + haloPulse * std::sin(Clock::Time() * haloPulseRate);
        const Brush halo{.color = look.glowColor.WithAlpha(alpha * color.a), .silhouette = true, .additive = true};
        for (const float radius : haloRadii) DrawRing(painter, placement, halo, radius, 0);
    }
    if (look.outline) {
        const Brush line{.color = look.outlineColor.WithAlpha(look.outlineColor.a * color.a), .silhouette = true};
        DrawRing(painter, placement, line, look.outlineWidth * outlineRadius,
                 look.distortOutline ? look.outlineDistortion : 0);
    }

    // DrawRing leaves its brush and its last shifted transform in the painter, so both are set
    // again here.
    painter.SetTransform(placement);
    painter.SetBrush({.color = look.changeColor ? look.changedColor.WithAlpha(color.a) : color,
                      .flash = look.hit ? look.hitColor : Color::Black(),
                      .additive = additive});
    PaintSprite(painter, *sprite, area, mode);
}

void SpriteRenderer::DrawRing(Painter& painter, const Affine& placement, const Brush& brush, float radius,
                              float flicker) const {
    painter.SetBrush(brush);
    for (int i = 0; i < ringCopies; ++i) {
        // Runs from 0 to 2, which puts a copy between `radius` and `radius + 2 * flicker` away.
        // The square of `i` sets the copies out of step with one another.
        const float wave = 1 + std::sin(Clock::Time() * flickerRate + i * i);
        Affine shifted = placement;
        // Copies stand 45 degrees apart. The shift is added after the transform, so the object's
        // scale does not change the ring's width.
        shifted.origin += DirectionOf(360.0f * i / ringCopies) * (radius + flicker * wave);
        painter.SetTransform(shifted);
        PaintSprite(painter, *sprite, Area(), mode);
    }
}

Tween SpriteRenderer::TweenColor(Color to, float seconds) {
    return TweenColorOf(this, to, seconds);
}

Tween SpriteRenderer::TweenFade(float alpha, float seconds) {
    return TweenAlphaOf(this, alpha, seconds);
}
