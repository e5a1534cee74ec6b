// Questions about walls and free ground that the scene's colliders answer. A query sees at most 100 colliders.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/Physics.h"

class SpriteRenderer;

class ColliderCalUtil {
public:
    static constexpr int mostColliders = 100;

    // A query's results in a buffer of their own, on the stack. Acting on one may query again, as a hit that kills
    // does.
    //     for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(center, radius, mask)) ...
    class Overlaps {
    public:
        auto begin() const { return buffer.begin(); }
        auto end() const { return buffer.begin() + count; }
        int size() const { return count; }
        bool empty() const { return count == 0; }

    private:
        friend class ColliderCalUtil;

        std::array<Ref<Collider>, mostColliders> buffer;
        int count = 0;
    };

    using Match = std::function<bool(Ref<Collider>)>;

    static Overlaps OverlapCircle(Vector2 center, float radius, LayerMask mask = allLayers);
    static Overlaps OverlapBox(Vector2 center, Vector2 size, LayerMask mask = allLayers);

    static std::vector<Ref<Transform>> GetColliderByCircleInLayer(Vector3 pos, float radius, LayerMask layermask);

    // Whether something of the barrier layer is there or, with `match`, anything that matches.
    static bool IsBarrierInCircleCol(Vector3 pos, float radius);
    static bool IsBarrierInCircleCol(Vector3 pos, float radius, const Match& match);
    static bool IsBarrierInBoxCol(Vector3 pos, Vector3 size, const Match& match);

    // Despite its name, true when the box is blocked.
    static bool IsNoBarrierInBoxCol(Vector3 pos, Vector3 size);

    // `startPos` if a circle there is clear of barriers, else such a point on one of `calRound` - 1 square rings round
    // it, `deltaDis` apart, else Util::noPosition.
    static Vector3 CalRectColliderIsBarrierBy9Dir(Vector3 startPos, float radius, float deltaDis, int calRound);

    // Picks a walkable cell from `unlessRange` to `range` away from the target, where a circle of `colRange` at the
    // offset `colDeltaPos` touches no wall or bullet barrier. Without one `attackPos` is zero.
    static bool FindAttackPos(Vector3& attackPos, Vector3 targetPos, float range, float unlessRange, float colRange,
                              Vector3 colDeltaPos = {});

    // The points, of a grid `colRadius` wide round the sprite's object, that lie on or near its opaque shape. There are
    // none unless the object is active and on a layer of the mask.
    static std::vector<Vector3> SpriteAddPolygonGatherInsidePoints(Ref<SpriteRenderer> spriteRenderer, float colRadius,
                                                                   LayerMask layer);
};
