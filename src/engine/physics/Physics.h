// Overlaps and casts against the colliders of the scene. A query sees every change made before it, fills the caller's
// buffer as far as it goes, and returns the part that it filled. None allocates.
#pragma once

#include <span>

#include "engine/physics/Collider.h"

// Bit n stands for layer n.
using LayerMask = int;
inline constexpr LayerMask allLayers = -1;

struct CastHit : Contact {
    Ref<Collider> collider;
};

class Physics {
public:
    using Colliders = std::span<Ref<Collider>>;
    using Hits = std::span<CastHit>;

    // In the order in which the colliders were made.
    static Colliders OverlapCircle(Vector2 center, float radius, Colliders buffer, LayerMask mask = allLayers);
    static Colliders OverlapBox(Vector2 center, Vector2 size, Colliders buffer, LayerMask mask = allLayers);

    static bool AnyInCircle(Vector2 center, float radius, LayerMask mask = allLayers);
    static bool AnyInBox(Vector2 center, Vector2 size, LayerMask mask = allLayers);

    // The nearest first. A cast that starts inside a shape hits it, and one without travel is an overlap.
    static Hits CastLine(Vector2 from, Vector2 to, Hits buffer, LayerMask mask = allLayers);
    static Hits CastCircle(Vector2 center, float radius, Vector2 travel, Hits buffer, LayerMask mask = allLayers);
    static Hits CastBox(Vector2 center, Vector2 size, Vector2 travel, Hits buffer, LayerMask mask = allLayers);

    static std::optional<CastHit> FirstOnLine(Vector2 from, Vector2 to, LayerMask mask = allLayers);

    // For any other shape, such as a turned box.
    static Colliders Overlap(const ConvexShape& shape, Colliders buffer, LayerMask mask = allLayers);
    static Hits Cast(const ConvexShape& shape, Vector2 travel, Hits buffer, LayerMask mask = allLayers);

private:
    friend class Collider;
    static void Refresh(Collider& collider);
    static void Forget(Collider& collider);

    template <class Visit>
    static void ForEachNear(const Bounds& bounds, LayerMask mask, Visit visit);
    static void UpdateTree();
};
