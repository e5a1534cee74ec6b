// What components draw with. It gathers textured polygons, back to front, for one draw call.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/PixelSource.h"

class TextureSheets;

// How a picture's pixels are coloured.
struct Brush {
    Color color;
    Color flash = Color::Black();  // Lightens the solid parts: black does nothing, white makes them flat white.
    bool silhouette = false;       // Only the solid parts, in the flat colour.
    bool additive = false;
};

class Painter {
public:
    // A corner of a polygon, and the pixel of the source that it shows.
    struct Corner {
        Vector2 position, pixel;
    };
    // What the sprite shader is given. Both colours are premultiplied.
    struct Vertex {
        Vector2 position;
        Vector3 texel;
        std::array<std::uint8_t, 4> tint, flat;
    };

    // Lifts, when it ends, the clips that were added during its life.
    class ClipScope {
    public:
        explicit ClipScope(Painter& painter) : painter(painter), count(painter.clips.size()) {}
        ~ClipScope() { painter.clips.resize(count); }

    private:
        Painter& painter;
        std::size_t count;
    };

    // `view` is the part of the world that is seen, on a picture of `pixelSize`.
    Painter(TextureSheets& sheets, const Bounds& view, glm::ivec2 pixelSize);

    // All positions below are local to this transform.
    void SetTransform(const Affine& localToWorld) { transform = localToWorld; }
    void SetBrush(const Brush& brush);

    bool Sees(const Bounds& area) const;
    float PixelsPerLocalUnit() const;
    Vector2 SnapToPixel(Vector2 point) const;

    void Clip(const Bounds& area);
    // Keeps the side of the line through `point` that `inward` points to.
    void Clip(Vector2 point, Vector2 inward);

    // `pixels` counts from the source's top left.
    void Quad(Picture picture, const Bounds& area, const Bounds& pixels);
    void ConvexPolygon(Picture picture, std::span<const Corner> corners);
    // A white picture, for plain shapes, and the pixel of it to show.
    static Picture Blank();
    static constexpr Vector2 blankPixel{1, 1};

    const Bounds& View() const { return view; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    struct HalfPlane {
        Vector2 point, inward;
    };

    void CutShape(const HalfPlane& clip);

    TextureSheets& sheets;
    Bounds view;
    Vector2 pixelsPerUnit;
    Affine transform;
    std::array<std::uint8_t, 4> tint{}, flat{};
    std::vector<HalfPlane> clips;
    std::vector<Corner> shape, cutShape;  // Kept between polygons to spare allocations.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
