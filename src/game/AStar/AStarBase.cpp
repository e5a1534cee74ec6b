/*
 * Lays out the grid, turns positions into cells and runs an A* search over the eight neighbours of
 * each cell. The search keeps its scratch in the nodes: apart from the start, a cell without a
 * parent has not been reached, and a closed cell is finished with. That scratch holds for one
 * search at a time, while places and barrier flags can be read throughout.
 */
#include "game/AStar/AStarBase.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/AStar/AStarOpenSet.h"

namespace {

constexpr Vector3 outsideGrid{0, 0, 100};
constexpr Vector3 noPosition{0, 0, 10000};
constexpr int straightCost = 10, diagonalCost = 14;

// How many cells to either side stand in for a blocked one.
constexpr int nearbyCells = 5;

// Offsets count from the centre of cell 0 and are cut down to a whole number: with cells of 0.1,
// an offset of 0.25 gives 2.501 and so cell 2. Capping before the cast keeps a far point within
// int and yields `count`, which Contains refuses.
int CellOnAxis(float fromFirstCenter, float cellSize, int count) {
    // Without the slack, rounding would put some centres into the cell before their own.
    constexpr float slack = 0.001f;
    const float cells = fromFirstCenter / cellSize + slack;
    return cells > 0 ? static_cast<int>(std::min<float>(cells, count)) : 0;
}

// The start is the one cell on the chain with no parent, so the walk ends there and leaves it out.
// When start and target share a cell the path is empty, which still counts as found.
AStarBase::Path PathBackFrom(const AStarNode& target) {
    AStarBase::Path path;
    for (const AStarNode* node = &target; node->parent; node = node->parent) path.push_back(node->WorldPos());
    return path;
}

}  // namespace

void AStarBase::GridInit(int width, int height, float cellWidth, float cellHeight, Vector2 oriPosition,
                         const BarrierTest& isBarrier) {
    *this = {};
    if (width < 1 || height < 1) return;
    gridXSize = width;
    gridYSize = height;
    nodeWidth = cellWidth;
    nodeHeight = cellHeight;

    const Vector2 size(nodeWidth, nodeHeight);
    aStarNodes.reserve(width * height);
    // Rows are the outer loop so that each node lands at y * width + x, where At looks for it.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vector2 center = oriPosition + size * Vector2(x, y) + size * 0.5f;
            aStarNodes.emplace_back(x, y, Vector3(center, 0), isBarrier(center, size), y * width + x);
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            (At(x, y).IsBarrier() ? barrierCenters : freeCenters).push_back(At(x, y).WorldPos());
        }
    }
}

const AStarNode* AStarBase::GetNodeByPosition(Vector3 pos) const {
    const auto cell = GetNodeIndexByPosition(pos);
    if (!cell) return nullptr;
    const auto [x, y] = *cell;
    return Contains(x, y) ? &At(x, y) : nullptr;
}

std::optional<std::array<int, 2>> AStarBase::GetNodeIndexByPosition(Vector3 pos) const {
    if (aStarNodes.empty()) return std::nullopt;
    const Vector3 offset = pos - At(0, 0).WorldPos();
    return std::array{CellOnAxis(offset.x, nodeWidth, gridXSize), CellOnAxis(offset.y, nodeHeight, gridYSize)};
}

Vector3 AStarBase::GetWorldPosByXY(int x, int y) const {
    return Contains(x, y) ? At(x, y).WorldPos() : outsideGrid;
}

Vector3 AStarBase::GetValidMovePosArray(Vector3 pos) const {
    if (const AStarNode* node = GetNodeByPosition(pos)) {
        if (!node->IsBarrier()) return pos;

        std::vector<Vector3> nearby;
        for (int x = node->Index_X() - nearbyCells; x < node->Index_X() + nearbyCells; ++x) {
            for (int y = node->Index_Y() - nearbyCells; y < node->Index_Y() + nearbyCells; ++y) {
                if (!IsBarrierByXY(x, y)) nearby.push_back(At(x, y).WorldPos());
            }
        }
        if (!nearby.empty()) return Random::Pick(nearby);
    }
    Log::Info("no path :({:.2f}, {:.2f}, {:.2f})", pos.x, pos.y, pos.z);
    return noPosition;
}

// With dx 5 and dy 2 this is two diagonal and three straight steps, 28 + 30 = 58. No route can
// cost less, so the search may stop when it first takes the target, and need not reopen closed
// cells.
int AStarBase::GetDistanceNode(const AStarNode& a, const AStarNode& b) {
    const int dx = std::abs(a.Index_X() - b.Index_X());
    const int dy = std::abs(a.Index_Y() - b.Index_Y());
    return diagonalCost * std::min(dx, dy) + straightCost * std::abs(dx - dy);
}

// The costs can stay, since a search writes them before it reads them.
void AStarBase::ResetStarNode() {
    for (AStarNode& node : aStarNodes) {
        node.parent = nullptr;
        node.closed = false;
    }
}

std::optional<AStarBase::Path> AStarBase::FindPath(Vector3 startPos, Vector3 targetPos) {
    const AStarNode* start = GetNodeByPosition(startPos);
    const AStarNode* target = GetNodeByPosition(targetPos);
    if (!start || !target) return std::nullopt;

    ResetStarNode();
    AStarOpenSet open;
    AStarNode& first = aStarNodes[start->Index()];
    first.GCost = first.HCost = 0;
    open.Add(first);

    while (AStarNode* current = open.TakeBest()) {
        if (current == target) return PathBackFrom(*target);
        current->closed = true;

        for (int x = current->Index_X() - 1; x <= current->Index_X() + 1; ++x) {
            for (int y = current->Index_Y() - 1; y <= current->Index_Y() + 1; ++y) {
                if (!Contains(x, y)) continue;
                AStarNode& next = aStarNodes[y * gridXSize + x];
                // A target on a barrier is never entered, so that search ends with nothing unless
                // it starts in the same cell. A start on a barrier can be left.
                if (next.closed || next.IsBarrier()) continue;

                const int cost = current->GCost + GetDistanceNode(*current, next);
                // The start has no parent either, but it is closed before its neighbours are
                // looked at, so it is not added twice.
                const bool isOpen = next.parent != nullptr;
                if (isOpen && next.GCost <= cost) continue;
                next.GCost = cost;
                next.parent = current;
                if (isOpen) {
                    open.Rank(next);
                } else {
                    // Both costs must be set before Add, which packs them into the rank. H depends
                    // on the cell and the target alone, so a cheaper way in leaves it unchanged.
                    next.HCost = GetDistanceNode(next, *target);
                    open.Add(next);
                }
            }
        }
    }
    return std::nullopt;
}
