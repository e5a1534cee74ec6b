// Draws a sprite in the world, with its pivot on the object's position.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/SpritePainting.h"

struct Brush;

class SpriteRenderer : public Drawable {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    DrawMode Mode() const { return mode; }
    void SetMode(DrawMode value) { mode = value; }
    // The drawn size before the transform's scale: the sprite's own, until one is set.
    Vector2 Size() const;
    void SetSize(Vector2 value) { size = value; }
    Ref<Material> GetMaterial() { return &material; }

    Bounds WorldBounds() const;
    // The sprite's opaque shape as it is drawn (flipped and sized), in the object's local space.
    std::vector<Sprite::Polygon> LocalOutline() const;

    // These tweens have the renderer as their target.
    Tween TweenColor(Color to, float seconds);
    Tween TweenFade(float alpha, float seconds);

    void Draw(Painter& painter) override;

private:
    Bounds Area() const;
    Affine Mirror() const;
    void DrawRing(Painter& painter, const Affine& placement, const Brush& brush, float radius, float flicker) const;

    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false, flipY = false;
    DrawMode mode = DrawMode::Simple;
    std::optional<Vector2> size;
    bool additive = false;  // Adds its light to what lies behind, as lamps and flashes do.
    Material material;
};
