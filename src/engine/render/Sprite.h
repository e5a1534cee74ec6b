// One picture of an atlas. Sprites are held as `const Sprite*` and live as long as the process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

class AtlasPage;

// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Sprite {
public:
    // Where the picture is found, in pixels from the top left.
    struct Source {
        const AtlasPage* page = nullptr;
        int region = 0;
        Bounds rect;          // the trimmed picture on the page
        Vector2 frameSize{};  // before trimming
        Vector2 offset{};     // of the trimmed picture in the frame
        Vector2 pivot{};      // in the frame
        Insets border;
        float pixelsPerUnit = 1;
    };
    using Polygon = std::vector<Vector2>;

    Sprite(std::string name, const Source& source) : name(std::move(name)), source(source) {}

    const std::string& Name() const { return name; }
    // The whole frame, in world units.
    Vector2 Size() const { return source.frameSize / source.pixelsPerUnit; }
    // From (0, 0) at the frame's lower left to (1, 1) at its upper right.
    Vector2 Pivot() const;
    // The rim that slicing does not stretch, in world units.
    Insets Border() const;
    // The frame around the pivot, in world units.
    Bounds LocalBounds() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
    // The opaque shape: a counter-clockwise polygon, possibly concave, for each island. Holes count as filled.
    // In world units around the pivot.
    const std::vector<Polygon>& Outline() const;

    const Source& GetSource() const { return source; }

private:
    std::string name;
    Source source;
    mutable std::optional<std::vector<Polygon>> outline;
};
