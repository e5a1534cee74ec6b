/*
 * Searches the path grid and the physics world for places to stand or to move to. The ring and
 * distance searches filter the grid's full list of walkable cells, while the box search walks cell
 * indices around the target. The nearest-spot search asks both the grid and the colliders, and the
 * line search asks the colliders alone. A search for one position gives noPosition when nothing
 * fits, so callers must test for that before they use the result.
 */
#include "engine/physics/Physics.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/Core.h"

namespace {

template <class Keep>
std::vector<Vector3> WalkableCells(Keep keep) {
    std::vector<Vector3> cells;
    // The whole grid is filtered on each call, so the cost follows the size of the grid and not
    // the range asked for.
    std::ranges::copy_if(AStarMgr::GetStarBase().GetAllWorldPosByBarrier(false), std::back_inserter(cells), keep);
    return cells;
}

Vector3 AnyOf(const std::vector<Vector3>& cells) {
    return cells.empty() ? Util::noPosition : Random::Pick(cells);
}

bool IsBand(float range, float unlessRange) {
    // Equal limits are refused too: 3 and 3 log the error, and the searches then give an empty
    // list or noPosition.
    if (range <= unlessRange) Log::Error("unlessRange must less than range");
    return range > unlessRange;
}

}  // namespace

std::vector<Vector3> Util::GetNoBarrierListPositionCircleByAStar(Vector3 targetPos, float range, float unlessRange) {
    if (!IsBand(range, unlessRange)) return {};
    return WalkableCells([=](Vector3 cell) {
        const float distance = DistanceReal(cell, targetPos);
        return distance >= unlessRange && distance <= range;
    });
}

Vector3 Util::GetRandomNoBarrierPositionCircleByAStar(Vector3 targetPos, float range, float unlessRange) {
    return AnyOf(GetNoBarrierListPositionCircleByAStar(targetPos, range, unlessRange));
}

Vector3 Util::GetRandomNoBarrierPositionBoxByAStar(Vector3 targetPos, int range, int unlessRange) {
    const AStarBase& grid = AStarMgr::GetStarBase();
    const auto center = grid.GetNodeIndexByPosition(targetPos);
    if (!IsBand(range, unlessRange) || !center) return noPosition;

    std::vector<Vector3> cells;
    for (int i = -range; i <= range; ++i) {
        for (int j = -range; j <= range; ++j) {
            // Both offsets must reach unlessRange, counted in cells: range 2 and unlessRange 1
            // leave -2, -1, 1 and 2 on each axis, so 16 candidates. With unlessRange 0 the last
            // test still drops the target's own cell.
            if (std::abs(i) < unlessRange || std::abs(j) < unlessRange || (i == 0 && j == 0)) continue;
            const int x = (*center)[0] + i, y = (*center)[1] + j;
            if (!grid.IsBarrierByXY(x, y)) cells.push_back(grid.GetWorldPosByXY(x, y));
        }
    }
    return AnyOf(cells);
}

Vector3 Util::GetRandomNoBarrierPosUnlessTargetPos(Vector3 targetPos, float unlessRange) {
    return AnyOf(WalkableCells([=](Vector3 cell) { return Distance(cell, targetPos) >= unlessRange * unlessRange; }));
}

bool Util::IsNoBarrierListPositionCircleByAStar(Vector3 targetPos, float range) {
    return std::ranges::none_of(AStarMgr::GetStarBase().GetAllWorldPosByBarrier(true),
                                [=](Vector3 cell) { return DistanceReal(cell, targetPos) <= range; });
}

Vector3 Util::GetNearestOpenPosition(Vector3 pos, Vector2 size, float rise, float range) {
    constexpr float step = 0.1f;  // As fine as the path grid.
    const AStarBase& grid = AStarMgr::GetStarBase();
    const auto open = [&](Vector2 point) {
        // Where there is no grid, as in the tutorial, the colliders alone tell.
        const AStarNode* cell = grid.GetNodeByPosition(Vector3(point, 0));
        if (grid.GridXSize() > 0 && (!cell || cell->IsBarrier())) return false;
        return !Physics::AnyInBox(point + Vector2(0, rise), size, ConstDefine::PathBarrierLayers);
    };
    if (open(Vector2(pos))) return pos;

    std::vector<Vector2> offsets;
    // Rounds down: a range of 0.25 gives a reach of 2 steps. The length test below then cuts the
    // corners of the square, here the four offsets of (2, 2) steps.
    const int reach = static_cast<int>(range / step);
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            if (Vector2 offset = step * Vector2(x, y); glm::length(offset) <= range) offsets.push_back(offset);
        }
    }
    // Nearest first, so the first open offset is the answer and the box tests stop there. The
    // stable sort settles ties by the order built, lower x first.
    std::ranges::stable_sort(offsets, {}, [](Vector2 offset) { return glm::dot(offset, offset); });
    const auto found = std::ranges::find_if(offsets, [&](Vector2 offset) { return open(Vector2(pos) + offset); });
    return found == offsets.end() ? noPosition : Vector3(Vector2(pos) + *found, pos.z);
}

Vector3 Util::GetLineRayRandomPos(Vector3 startPos, float length, int castLayer) {
    constexpr int tries = 100, layerCount = 32;
    // Layer 3 gives 1 << 3 = 8. The range check keeps the shift defined; a layer outside 0 to 31
    // gives an empty mask.
    const LayerMask mask = castLayer >= 0 && castLayer < layerCount ? 1 << castLayer : 0;
    for (int i = 0; i < tries; ++i) {
        const Vector3 end = GetMoveRandomByRadius(startPos, length);
        if (!Physics::FirstOnLine(Vector2(startPos), Vector2(end), mask)) return end;
    }
    // The tries are random, so this can also come out where a free line exists.
    return noPosition;
}
