/*
 * Turns polygons given in local positions into world-space vertices and triangle indices for one
 * batch. The transform and brush are baked into the vertices at each call, so they must be set
 * before the shape they apply to. A polygon is transformed, cut by the active clips, placed on the
 * texture sheets and split into triangles, in that order.
 */
#include "engine/render/Painter.h"

#include "engine/render/gl/TextureSheets.h"

namespace {

// At 2 by 2 pixels, `blankPixel` is the point where all four meet, so filtering there blends only
// white.
class BlankSource : public PixelSource {
    Bitmap Pixels() const override { return Bitmap({2, 2}, 255); }
};

std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    const float alpha = Clamp01(color.a);
    // With alpha 0, premultiplied blending adds the colour without dimming what lies behind.
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

}  // namespace

Painter::Painter(TextureSheets& sheets, const Bounds& view, glm::ivec2 pixelSize)
    : sheets(sheets), view(view), pixelsPerUnit(Vector2(pixelSize) / view.Size()) {}

Picture Painter::Blank() {
    static const BlankSource blank;
    return {&blank};
}

void Painter::SetBrush(const Brush& brush) {
    const Color &color = brush.color, &flash = brush.flash;
    if (brush.silhouette) {
        tint = {};
        flat = Premultiplied(color, brush.additive);
        return;
    }
    // A red of 0.8 with a flash of 0.25 leaves 0.6 in the tint, and 0.25 goes into the flat
    // colour. The tint already carries the alpha, so the flat colour gets none.
    const Color rest{color.r * (1 - flash.r), color.g * (1 - flash.g), color.b * (1 - flash.b), color.a};
    tint = Premultiplied(rest, brush.additive);
    flat = Premultiplied(flash.WithAlpha(color.a), true);
}

bool Painter::Sees(const Bounds& area) const {
    return Transformed(area, transform).Overlaps(view);
}

float Painter::PixelsPerLocalUnit() const {
    return glm::length(transform.yAxis) * pixelsPerUnit.y;
}

Vector2 Painter::SnapToPixel(Vector2 point) const {
    const Vector2 pixel = glm::round((transform.Point(point) - view.min) * pixelsPerUnit);
    // The way back needs a transform that can be inverted.
    return transform.Inverse().Point(view.min + pixel / pixelsPerUnit);
}

void Painter::Clip(const Bounds& area) {
    Clip(area.min, {1, 0});
    Clip(area.min, {0, 1});
    Clip(area.max, {-1, 0});
    Clip(area.max, {0, -1});
}

void Painter::Clip(Vector2 point, Vector2 inward) {
    // The line's direction is transformed and then turned into a normal, because uneven scaling
    // would tilt a transformed normal. A mirroring transform swaps the sides, which the sign
    // undoes. Clips are stored in world space, so a later `SetTransform` does not move them.
    const Vector2 along = transform.Direction({inward.y, -inward.x});
    const float side = transform.Determinant() < 0 ? -1 : 1;
    clips.push_back({transform.Point(point), Vector2(-along.y, along.x) * side});
}

void Painter::Quad(Picture picture, const Bounds& area, const Bounds& pixels) {
    // Positions grow upwards and pixels downwards, so the area's lower corners take the greater
    // pixel y.
    const Corner corners[] = {{area.min, {pixels.min.x, pixels.max.y}},
                              {{area.max.x, area.min.y}, pixels.max},
                              {area.max, {pixels.max.x, pixels.min.y}},
                              {{area.min.x, area.max.y}, pixels.min}};
    ConvexPolygon(picture, corners);
}

void Painter::ConvexPolygon(Picture picture, std::span<const Corner> corners) {
    shape.assign(corners.begin(), corners.end());
    for (Corner& corner : shape) corner.position = transform.Point(corner.position);
    for (const HalfPlane& clip : clips) CutShape(clip);
    // A shape that is clipped away entirely takes no room on the sheets.
    if (shape.size() < 3) return;

    const Vector3 place = sheets.Place(picture);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Corner& corner : shape) {
        const Vector2 texel = (Vector2(place) + corner.pixel) / float{TextureSheets::side};
        vertices.push_back({corner.position, {texel, place.z}, tint, flat});
    }
    // A fan from the first corner, valid since cutting keeps the shape convex. Four corners
    // starting at vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = first + 2; i < vertices.size(); ++i) indices.insert(indices.end(), {first, i - 1, i});
}

void Painter::CutShape(const HalfPlane& clip) {
    cutShape.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner &from = shape[i], &to = shape[(i + 1) % shape.size()];
        const float fromDepth = glm::dot(from.position - clip.point, clip.inward);
        const float toDepth = glm::dot(to.position - clip.point, clip.inward);
        if (fromDepth > 0) cutShape.push_back(from);
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        // The depths lie on different sides here, so the divisor is never 0. Depths 3 and -1 give
        // t = 0.75, and position and pixel are cut at the same share.
        const float t = fromDepth / (fromDepth - toDepth);
        cutShape.push_back({Lerp(from.position, to.position, t), Lerp(from.pixel, to.pixel, t)});
    }
    shape.swap(cutShape);
}
