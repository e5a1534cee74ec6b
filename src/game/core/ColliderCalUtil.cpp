/*
 * Turns overlap queries into lists, yes or no answers and free positions. Questions about the
 * barrier mask alone go straight to Physics, while those with a `match` collect the colliders
 * first and test them one by one. The two position searches try candidates until a circle there is
 * clear, one in rings and one at random. Nothing is kept between calls.
 */
#include "game/core/ColliderCalUtil.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"

namespace {

bool AnyMatches(const ColliderCalUtil::Overlaps& overlaps, const ColliderCalUtil::Match& match) {
    // An empty `match` answers false; calling it would throw.
    return match && std::ranges::any_of(overlaps, [&](Ref<Collider> collider) { return collider && match(collider); });
}

}  // namespace

ColliderCalUtil::Overlaps ColliderCalUtil::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    Overlaps found;
    // Only the first `count` entries are filled, and `end()` keeps loops from reaching the rest.
    found.count = Physics::OverlapCircle(center, radius, found.buffer, mask).size();
    return found;
}

ColliderCalUtil::Overlaps ColliderCalUtil::OverlapBox(Vector2 center, Vector2 size, LayerMask mask) {
    Overlaps found;
    found.count = Physics::OverlapBox(center, size, found.buffer, mask).size();
    return found;
}

std::vector<Ref<Transform>> ColliderCalUtil::GetColliderByCircleInLayer(Vector3 pos, float radius,
                                                                        LayerMask layermask) {
    std::vector<Ref<Transform>> transforms;
    for (const Ref<Collider> collider : OverlapCircle(Vector2(pos), radius, layermask)) {
        // An object with several colliders in the circle is listed once for each of them.
        transforms.push_back(collider->GetTransform());
    }
    return transforms;
}

bool ColliderCalUtil::IsBarrierInCircleCol(Vector3 pos, float radius) {
    return Physics::AnyInCircle(Vector2(pos), radius, ConstDefine::Barrier2xLayer);
}

bool ColliderCalUtil::IsBarrierInCircleCol(Vector3 pos, float radius, const Match& match) {
    // No mask is given, so `match` sees colliders of every layer and has to sort them out itself.
    return AnyMatches(OverlapCircle(Vector2(pos), radius), match);
}

bool ColliderCalUtil::IsBarrierInBoxCol(Vector3 pos, Vector3 size, const Match& match) {
    return AnyMatches(OverlapBox(Vector2(pos), Vector2(size)), match);
}

bool ColliderCalUtil::IsNoBarrierInBoxCol(Vector3 pos, Vector3 size) {
    return Physics::AnyInBox(Vector2(pos), Vector2(size), ConstDefine::Barrier2xLayer);
}

Vector3 ColliderCalUtil::CalRectColliderIsBarrierBy9Dir(Vector3 startPos, float radius, float deltaDis, int calRound) {
    if (!IsBarrierInCircleCol(startPos, radius)) return startPos;
    // The sign decides from which corner the rings are searched.
    const float step = Util::Roll1000Percent(500) ? deltaDis : -deltaDis;
    // With `deltaDis` 0.5 and `calRound` 3 the rings lie 0.5 and 1 out, nearest first. A
    // `calRound` of 1 or less searches none.
    for (int ring = 1; ring < calRound; ++ring) {
        for (const int row : {-1, 0, 1}) {
            for (const int column : {-1, 0, 1}) {
                const Vector3 candidate = startPos + Vector3(column, row, 0) * (step * ring);
                if (!IsBarrierInCircleCol(candidate, radius)) return candidate;
            }
        }
    }
    return Util::noPosition;
}

bool ColliderCalUtil::FindAttackPos(Vector3& attackPos, Vector3 targetPos, float range, float unlessRange,
                                    float colRange, Vector3 colDeltaPos) {
    // `Barrier2xLayer` is already a mask, while `BulBarrierLayer` is a layer's number and has to
    // be shifted into one.
    constexpr LayerMask obstacles = ConstDefine::Barrier2xLayer | 1 << ConstDefine::BulBarrierLayer;
    attackPos = {};
    std::vector<Vector3> untried = Util::GetNoBarrierListPositionCircleByAStar(targetPos, range, unlessRange);
    for (; !untried.empty(); untried.pop_back()) {
        // A random draw without repeats: the chosen cell is swapped to the back, tested there and
        // popped if blocked. Drawing A from A, B, C leaves C, B for the next round, so the loop
        // ends after at most one test per cell.
        std::swap(untried[Random::Below(0, untried.size())], untried.back());
        if (Physics::AnyInCircle(Vector2(untried.back() + colDeltaPos), colRange, obstacles)) continue;
        // The cell itself is returned, without the offset used for the test.
        attackPos = untried.back();
        return true;
    }
    return false;
}

std::vector<Vector3> ColliderCalUtil::SpriteAddPolygonGatherInsidePoints(Ref<SpriteRenderer> spriteRenderer,
                                                                         float colRadius, LayerMask layer) {
    // The radius is also the grid's spacing and a divisor below, so it must be above 0.
    if (!spriteRenderer || colRadius <= 0) return {};
    if (!spriteRenderer->ActiveInHierarchy() || !(layer & 1 << spriteRenderer->Layer())) return {};

    const Transform& transform = *spriteRenderer->GetTransform();
    Shape opaque;
    opaque.SetOutline(spriteRenderer->LocalOutline(), transform.LocalToWorld());

    const Vector2 size = spriteRenderer->WorldBounds().Size();
    // Fractions are cut off: a sprite 1 wide with a radius of 0.3 gets 3 columns, and one narrower
    // than the radius gets none, hence no points.
    const int columns = static_cast<int>(size.x / colRadius), rows = static_cast<int>(size.y / colRadius);
    std::vector<Vector3> points;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Whole-number halves centre odd counts only: 3 columns run from -1 to 1, but 4 run
            // from -2 to 1.
            const Vector2 offset = Vector2(column - columns / 2, row - rows / 2) * colRadius;
            const Vector2 point = Vector2(transform.Position()) + offset;
            // Tested as a circle, so a point just outside the outline still counts if it is within
            // a radius of it.
            if (opaque.Overlaps(ConvexShape::Circle(point, colRadius))) points.emplace_back(point, 0);
        }
    }
    return points;
}
