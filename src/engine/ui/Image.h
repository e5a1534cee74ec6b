// Shows a sprite on a UI node; without a sprite, a plain rectangle. A sprite with a border is sliced. A node that is
// given no size takes the sprite's native one.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/ui/Graphic.h"

// The side from which a partly filled image grows. `Radial` goes clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    static void Describe(Fields<Image>& fields);

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }
    float FillAmount() const { return fillAmount; }
    // Kept between 0 and 1.
    void SetFillAmount(float value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    // Sizes the node so that the sprite looks as large as it does in the world. Nothing without a sprite.
    void SetNativeSize();

    // Its target is the image.
    Tween TweenFillAmount(float to, float seconds);

    void Draw(Painter& painter, float alpha) override;

private:
    void OnCreate() override;

    Bounds Area() const;
    void Paint(Painter& painter, const Bounds& area) const;
    void PaintSector(Painter& painter, const Bounds& area) const;

    const Sprite* sprite = nullptr;
    FillFrom fillFrom = FillFrom::Left;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool tiled = false;
    float borderScale = 1;  // Of a sliced or tiled sprite, against its native size.
};
