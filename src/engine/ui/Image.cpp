/*
 * Draws a sprite or a blank quad in the node's rectangle, cut down to the filled share. `Draw`
 * sets the brush, takes the rectangle from `Area` and picks a way: straight to `Paint` when full,
 * through one clip when filling from a side, or through `PaintSector` when radial. Each way ends
 * in `Paint` with the full area, so a partial fill cuts the picture and does not squeeze it.
 */
#include "engine/ui/Image.h"

#include "engine/Scripting.h"
#include "engine/render/Painter.h"
#include "engine/render/SpritePainting.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(Image);

namespace {

// The clip keeps the side that its direction points to. From the right with 0.25, the line stands
// at 0.75 of the width and what lies right of it stays.
void ClipToFill(Painter& painter, const Bounds& area, FillFrom from, float amount) {
    const bool fromLow = from == FillFrom::Left || from == FillFrom::Bottom;
    const Vector2 axis = from == FillFrom::Left || from == FillFrom::Right ? Vector2(1, 0) : Vector2(0, 1);
    painter.Clip(Lerp(area.min, area.max, fromLow ? amount : 1 - amount), fromLow ? -axis : axis);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    DescribeGraphic(fields);
    fields.Add("sprite", &Image::sprite)
        .Add("fillFrom", &Image::fillFrom)
        .Add("fillAmount", &Image::fillAmount)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("tiled", &Image::tiled)
        .Add("borderScale", &Image::borderScale);
}

void Image::OnCreate() {
    // Only a node with neither width nor height is resized; one that stretches over its parent
    // keeps its size.
    if (Rect()->Size() == Vector2(0)) SetNativeSize();
}

void Image::SetFillAmount(float value) {
    // NaN would slip past both comparisons in `Draw` and reach the clips, so it counts as empty.
    fillAmount = std::isnan(value) ? 0 : Clamp01(value);
}

Tween Image::TweenFillAmount(float to, float seconds) {
    return Tweens::Field(this, fillAmount, Clamp01(to), seconds).SetTarget(this);
}

void Image::SetNativeSize() {
    if (sprite) Rect()->SetSize(sprite->Size() * Canvas::unitsPerWorldUnit);
}

Bounds Image::Area() const {
    const RectNode& rect = *Rect();
    if (!sprite || !preserveAspect) return rect.LocalBounds();
    // The tighter axis decides: a 200 by 100 node with a 2 by 2 sprite has room (100, 50), so the
    // image is 100 by 100 about the pivot. `HitArea` still covers the whole node.
    const Vector2 room = rect.Size() / sprite->Size();
    const Vector2 fitted = sprite->Size() * std::min(room.x, room.y);
    return {-rect.Pivot() * fitted, (1.0f - rect.Pivot()) * fitted};
}

void Image::Draw(Painter& painter, float alpha) {
    if (fillAmount <= 0) return;
    const Bounds area = Area();
    painter.SetBrush({color.WithAlpha(color.a * alpha)});
    if (fillAmount >= 1) return Paint(painter, area);
    if (fillFrom == FillFrom::Radial) return PaintSector(painter, area);

    const Painter::ClipScope clips(painter);
    ClipToFill(painter, area, fillFrom, fillAmount);
    Paint(painter, area);
}

// Clips leave only convex shapes, so the right half and the left half are drawn apart.
void Image::PaintSector(Painter& painter, const Bounds& area) const {
    const float sweep = fillAmount * 360;
    for (const float start : {0.0f, 180.0f}) {
        if (sweep <= start) return;
        const Painter::ClipScope clips(painter);
        painter.Clip(area.Center(), {start == 0 ? 1 : -1, 0});
        // Cuts along the sweep's edge, facing back towards the start. At 270 degrees the right
        // half is painted whole, and the left one keeps what lies towards -90 degrees, its lower
        // part.
        if (sweep < start + 180) painter.Clip(area.Center(), DirectionOf(180 - sweep));
        Paint(painter, area);
    }
}

void Image::Paint(Painter& painter, const Bounds& area) const {
    if (!sprite) return painter.Quad(Painter::Blank(), area, {Painter::blankPixel, Painter::blankPixel});
    // Slicing a sprite without a border stretches it whole.
    PaintSprite(painter, *sprite, area, tiled ? DrawMode::Tiled : DrawMode::Sliced,
                Canvas::unitsPerWorldUnit * borderScale);
}
