/*
 * Does the exact geometry behind the queries with Box2D's distance and cast functions. A Shape is
 * a list of convex pieces, either one solid shape or the edges of an outline, and its methods take
 * the best result over the pieces. Edges alone have no inside, so outlines are also tested with
 * OutlineEncloses. Lengths are scaled up on the way into Box2D, and points are scaled back on the
 * way out.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include "engine/physics/Box2dUnits.h"

namespace {

using namespace query_units;

const b2Transform unmoved(b2Vec2(0, 0), b2Rot(0));

// Shapes this close count as touching; in query units.
constexpr float touching = 0.001f;

// A convex shape as Box2D's distance functions take it, without the padding of its polygons.
struct Hull {
    explicit Hull(const ConvexShape& shape) {
        for (int i = 0; i < shape.cornerCount; ++i) corners[i] = FromWorld(shape.corners[i]);
        // The proxy keeps a pointer to `corners` rather than a copy. A Hull must therefore outlive
        // every use of its proxy, and a copied Hull would still point into the first one.
        proxy.Set(corners.data(), shape.cornerCount, shape.radius * perWorldUnit);
    }

    std::array<b2Vec2, 4> corners;
    b2DistanceProxy proxy;
};

b2DistanceOutput Gap(const ConvexShape& a, const ConvexShape& b) {
    const Hull hullA(a), hullB(b);
    // The last argument makes the distance count from the rounded surfaces; it is 0 when they
    // overlap.
    const b2DistanceInput input{hullA.proxy, hullB.proxy, unmoved, unmoved, true};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

std::optional<Contact> Sweep(const ConvexShape& still, const ConvexShape& moving, Vector2 travel) {
    // Box2D's cast cannot judge shapes that start within its own tolerance of each other.
    if (const b2DistanceOutput gap = Gap(still, moving); gap.distance < 2 * b2_polygonRadius) {
        // HitBy has ruled out overlap, so the two points differ and the normal leads from the
        // still shape to the moving one. Beside a wall with normal (1, 0), a travel of (0, 1)
        // slides along and (1, 0) leaves, so neither hits; (-1, 0) hits at once.
        const Vector2 normal = Normalized(Vector2(gap.pointB.x - gap.pointA.x, gap.pointB.y - gap.pointA.y));
        if (glm::dot(normal, travel) >= 0) return {};
        return Contact{ToWorld(gap.pointA), normal, 0};
    }

    const Hull stillHull(still), movingHull(moving);
    const b2ShapeCastInput input{stillHull.proxy, movingHull.proxy, unmoved, unmoved, FromWorld(travel)};
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return {};
    // The normal and the fraction have no unit, so only the point is scaled back.
    return Contact{ToWorld(output.point), {output.normal.x, output.normal.y}, output.lambda};
}

Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

ConvexShape ConvexShape::Box(const Affine& placement, Vector2 size) {
    const Vector2 half = size / 2.0f;
    return {{placement.Point(-half), placement.Point({half.x, -half.y}), placement.Point(half),
             placement.Point({-half.x, half.y})},
            4};
}

Bounds ConvexShape::GetBounds() const {
    Bounds box{corners[0], corners[0]};
    for (int i = 1; i < cornerCount; ++i) box = Union(box, {corners[i], corners[i]});
    return {box.min - radius, box.max + radius};
}

void Shape::SetConvex(const ConvexShape& convex) {
    pieces.assign(1, convex);
    isOutline = false;
    bounds = convex.GetBounds();
}

void Shape::SetOutline(const std::vector<std::vector<Vector2>>& loops, const Affine& placement) {
    pieces.clear();
    isOutline = true;
    for (const auto& loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            // The last corner joins up with the first: four corners give the edges 0-1, 1-2, 2-3
            // and 3-0.
            const Vector2 next = loop[(i + 1) % loop.size()];
            pieces.push_back(ConvexShape::Segment(placement.Point(loop[i]), placement.Point(next)));
        }
    }
    // An outline without edges still needs bounds, so they shrink to the placement's origin.
    bounds = pieces.empty() ? Bounds{placement.origin, placement.origin} : pieces.front().GetBounds();
    for (const ConvexShape& edge : pieces) bounds = Union(bounds, edge.GetBounds());
}

bool Shape::Overlaps(const ConvexShape& other) const {
    // Catches a shape that lies wholly within an outline and touches no edge. One corner is
    // enough, since a shape that is only partly inside meets an edge below.
    if (OutlineEncloses(other.corners[0])) return true;
    return std::ranges::any_of(pieces, [&](const ConvexShape& piece) { return Gap(piece, other).distance < touching; });
}

std::optional<Contact> Shape::HitBy(const ConvexShape& moving, Vector2 travel) const {
    if (Overlaps(moving)) return Contact{ClosestPoint(moving.GetBounds().Center()), -Normalized(travel), 0};
    if (travel == Vector2(0)) return {};

    std::optional<Contact> first;
    for (const ConvexShape& piece : pieces) {
        const auto contact = Sweep(piece, moving, travel);
        if (contact && (!first || contact->fraction < first->fraction)) first = contact;
    }
    return first;
}

Vector2 Shape::ClosestPoint(Vector2 point) const {
    if (OutlineEncloses(point)) return point;
    Vector2 closest = point;
    float least = b2_maxFloat;
    for (const ConvexShape& piece : pieces) {
        const b2DistanceOutput gap = Gap(piece, ConvexShape::Circle(point, 0));
        if (gap.distance < touching) return point;
        if (gap.distance >= least) continue;
        least = gap.distance;
        closest = ToWorld(gap.pointA);
    }
    return closest;
}

// A ray from an enclosed point crosses the outline an odd number of times.
bool Shape::OutlineEncloses(Vector2 point) const {
    if (!isOutline) return false;
    bool inside = false;
    for (const ConvexShape& edge : pieces) {
        const Vector2 a = edge.corners[0], b = edge.corners[1];
        // Counting an end level with the point as below it makes a ray through a corner cross
        // once, not twice. Level edges are skipped too, so the division below is never by zero.
        // For (0.5, 0.5) in the unit square only the right edge counts, which makes it inside.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}
