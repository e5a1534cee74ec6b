/*
 * Answers queries in two stages: a Box2D tree of bounding boxes yields candidates, and each
 * candidate's exact shape then decides. Changed colliders only join awaitingUpdate, and the next
 * query brings the tree up to date before it walks it, so many moves between two queries cost one
 * update. The public overlaps and casts all end in Overlap or Cast, which share ForEachNear and
 * gather their results with InsertSorted.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/Box2dUnits.h"

namespace {

using query_units::FromWorld;

b2DynamicTree tree;
std::vector<Collider*> awaitingUpdate;

// Keeps the first `count` items of the buffer sorted; when it is full, the last in order falls out.
template <class Item, class Before>
void InsertSorted(std::span<Item> buffer, std::size_t& count, const Item& item, Before before) {
    // With room for three and 1, 3, 5 in the buffer, 2 goes in at index 1, 3 moves up and 5 falls
    // out, while 7 would find its place at the end and be dropped. An empty buffer takes nothing.
    const auto place = std::upper_bound(buffer.begin(), buffer.begin() + count, item, before);
    if (place == buffer.end()) return;
    count = std::min(count + 1, buffer.size());
    std::move_backward(place, buffer.begin() + count - 1, buffer.begin() + count);
    *place = item;
}

ConvexShape BoxAt(Vector2 center, Vector2 size) {
    return ConvexShape::Box({.origin = center}, size);
}

}  // namespace

template <class Visit>
void Physics::ForEachNear(const Bounds& bounds, LayerMask mask, Visit visit) {
    struct Walker {
        bool QueryCallback(int node) {
            Collider& collider = *static_cast<Collider*>(tree.GetUserData(node));
            // Mask 5 has bits 0 and 2 set, so layer 2 gives 5 >> 2 & 1 = 1 and is visited, while
            // layer 1 gives 0.
            if (mask >> collider.Layer() & 1) visit(collider);
            return true;
        }

        LayerMask mask;
        Visit& visit;
    } walker{mask, visit};

    if (!awaitingUpdate.empty()) UpdateTree();
    tree.Query(&walker, FromWorld(bounds));
}

Physics::Colliders Physics::Overlap(const ConvexShape& shape, Colliders buffer, LayerMask mask) {
    std::size_t count = 0;
    ForEachNear(shape.GetBounds(), mask, [&](Collider& collider) {
        // The shape can be read directly, without WorldShape, because UpdateTree has just rebuilt
        // whatever was stale. The tree's boxes are only roughly right, so this test is needed.
        if (collider.shape.Overlaps(shape)) InsertSorted(buffer, count, Ref(&collider), std::less<>());
    });
    return buffer.first(count);
}

Physics::Hits Physics::Cast(const ConvexShape& shape, Vector2 travel, Hits buffer, LayerMask mask) {
    // Equal fractions are settled by id, so the result does not depend on the order in which the
    // tree is walked.
    const auto nearer = [](const CastHit& a, const CastHit& b) {
        return std::pair(a.fraction, a.collider.Id()) < std::pair(b.fraction, b.collider.Id());
    };
    const Bounds start = shape.GetBounds();
    // Covers the whole way: a travel of (3, -2) moves the right edge by 3 and the lower edge by
    // -2, and leaves the other two.
    const Bounds swept{start.min + glm::min(travel, 0.0f), start.max + glm::max(travel, 0.0f)};
    std::size_t count = 0;
    ForEachNear(swept, mask, [&](Collider& collider) {
        const auto contact = collider.shape.HitBy(shape, travel);
        if (contact) InsertSorted(buffer, count, CastHit{*contact, &collider}, nearer);
    });
    return buffer.first(count);
}

Physics::Colliders Physics::OverlapCircle(Vector2 center, float radius, Colliders buffer, LayerMask mask) {
    return Overlap(ConvexShape::Circle(center, radius), buffer, mask);
}

Physics::Colliders Physics::OverlapBox(Vector2 center, Vector2 size, Colliders buffer, LayerMask mask) {
    return Overlap(BoxAt(center, size), buffer, mask);
}

bool Physics::AnyInCircle(Vector2 center, float radius, LayerMask mask) {
    std::array<Ref<Collider>, 1> first;
    return !OverlapCircle(center, radius, first, mask).empty();
}

bool Physics::AnyInBox(Vector2 center, Vector2 size, LayerMask mask) {
    std::array<Ref<Collider>, 1> first;
    return !OverlapBox(center, size, first, mask).empty();
}

Physics::Hits Physics::CastLine(Vector2 from, Vector2 to, Hits buffer, LayerMask mask) {
    return CastCircle(from, 0, to - from, buffer, mask);
}

Physics::Hits Physics::CastCircle(Vector2 center, float radius, Vector2 travel, Hits buffer, LayerMask mask) {
    return Cast(ConvexShape::Circle(center, radius), travel, buffer, mask);
}

Physics::Hits Physics::CastBox(Vector2 center, Vector2 size, Vector2 travel, Hits buffer, LayerMask mask) {
    return Cast(BoxAt(center, size), travel, buffer, mask);
}

std::optional<CastHit> Physics::FirstOnLine(Vector2 from, Vector2 to, LayerMask mask) {
    std::array<CastHit, 1> first;
    // In a buffer of one, a nearer hit pushes out a farther one, so the nearest remains.
    if (CastLine(from, to, first, mask).empty()) return {};
    return first[0];
}

void Physics::Refresh(Collider& collider) {
    if (!std::exchange(collider.queued, true)) awaitingUpdate.push_back(&collider);
}

void Physics::Forget(Collider& collider) {
    if (std::exchange(collider.queued, false)) std::erase(awaitingUpdate, &collider);
    // A collider's treeNode starts at -1, which is b2_nullNode, so one that never reached the tree
    // has nothing to destroy.
    if (collider.treeNode != b2_nullNode) tree.DestroyProxy(std::exchange(collider.treeNode, b2_nullNode));
}

void Physics::UpdateTree() {
    for (Collider* collider : awaitingUpdate) {
        // Cleared before anything else, so that Forget below does not erase from the list while
        // this loop runs over it. It also lets a later Refresh queue the collider again.
        collider->queued = false;
        const b2AABB bounds = FromWorld(collider->WorldShape().GetBounds());
        if (!bounds.IsValid()) {
            // A position that is not a number would spoil the tree for every other collider.
            Forget(*collider);
        } else if (collider->treeNode == b2_nullNode) {
            collider->treeNode = tree.CreateProxy(bounds, collider);
        } else {
            tree.MoveProxy(collider->treeNode, bounds, b2Vec2(0, 0));
        }
    }
    awaitingUpdate.clear();
}
