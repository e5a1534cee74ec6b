// A shape in world units, as queries compare them: a point, segment or box grown by a radius, or an outline.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

struct ConvexShape {
    static ConvexShape Circle(Vector2 center, float radius) { return {{center}, 1, radius}; }
    static ConvexShape Segment(Vector2 from, Vector2 to) { return {{from, to}, 2, 0}; }

    // The box of that size round the origin of `placement`.
    static ConvexShape Box(const Affine& placement, Vector2 size);

    Bounds GetBounds() const;

    std::array<Vector2, 4> corners{};
    int cornerCount = 1;
    float radius = 0;
};

// Where a moving shape first touches another.
struct Contact {
    Vector2 point{};
    Vector2 normal{};    // Out of the shape that was hit.
    float fraction = 0;  // Of the way travelled; 0 when the two overlap from the start.
};

class Shape {
public:
    void SetConvex(const ConvexShape& convex);

    // Closed loops, which need not be convex; a loop inside another is a hole.
    void SetOutline(const std::vector<std::vector<Vector2>>& loops, const Affine& placement);

    const Bounds& GetBounds() const { return bounds; }
    bool Overlaps(const ConvexShape& other) const;
    std::optional<Contact> HitBy(const ConvexShape& moving, Vector2 travel) const;
    Vector2 ClosestPoint(Vector2 point) const;

private:
    bool OutlineEncloses(Vector2 point) const;

    std::vector<ConvexShape> pieces;  // The one convex shape, or an outline's edges.
    bool isOutline = false;
    Bounds bounds;
};
