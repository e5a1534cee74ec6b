#include "engine/render/OutlineTracer.h"

namespace {

using Pixel = glm::ivec2;
using Polygon = std::vector<Vector2>;

constexpr float tolerance = 1.5f;   // pixels that a polygon may stray from the true edge
constexpr float smallestArea = 16;  // square pixels

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for an island, negative for a hole.
float Area(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[(i + 1) % polygon.size()], polygon[i]);
    return twice / 2;
}

// Appends the points from `first` up to, but without, `last` that are needed to stay within the tolerance.
void Simplify(const Polygon& path, std::size_t first, std::size_t last, Polygon& kept) {
    const Vector2 along = Normalized(path[last % path.size()] - path[first]);
    std::size_t farthest = first;
    float greatest = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const Vector2 offset = path[i] - path[first];
        const float distance = along == Vector2(0) ? glm::length(offset) : std::abs(Cross(along, offset));
        if (distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    if (farthest == first) return kept.push_back(path[first]);
    Simplify(path, first, farthest, kept);
    Simplify(path, farthest, last, kept);
}

}  // namespace

std::vector<Polygon> TraceOutlines(Pixel size, const std::function<bool(Pixel)>& isOpaque) {
    const auto solid = [&](Pixel p) { return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y && isOpaque(p); };
    std::vector<bool> leftEdgeWalked(static_cast<std::size_t>(size.x) * size.y);

    // Walks along pixel edges with the solid side on the left hand, until it is back where it began.
    const auto walk = [&](Pixel start) {
        const Pixel down(0, 1);
        Polygon corners;
        Pixel at = start, heading = down;
        do {
            if (heading == down) leftEdgeWalked[at.y * size.x + at.x] = true;
            at += heading;
            const Pixel left(heading.y, -heading.x);
            const auto solidAhead = [&](Pixel side) { return solid(at + (heading + side - 1) / 2); };
            const Pixel next = !solidAhead(left) ? left : solidAhead(-left) ? -left : heading;
            if (next != heading) corners.emplace_back(at);
            heading = next;
        } while (at != start || heading != down);
        return corners;
    };

    std::vector<Polygon> islands;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (leftEdgeWalked[y * size.x + x] || !solid({x, y}) || solid({x - 1, y})) continue;
            const Polygon path = walk({x, y});
            if (Area(path) < smallestArea) continue;
            Polygon simple;
            Simplify(path, 0, path.size(), simple);
            if (simple.size() >= 3) islands.push_back(std::move(simple));
        }
    }
    return islands;
}
