// The grid of small cells laid over a room, with the A* search on it. It is built once and then shared: the main thread
// asks it about free cells while the path worker searches it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/AStar/AStarNode.h"

class AStarBase {
public:
    using Path = std::vector<Vector3>;
    using BarrierTest = std::function<bool(Vector2 cellCenter, Vector2 cellSize)>;

    // Lays the cells from `oriPosition` towards +x and +y. Not while a search runs.
    void GridInit(int width, int height, float cellWidth, float cellHeight, Vector2 oriPosition,
                  const BarrierTest& isBarrier);

    int GridXSize() const { return gridXSize; }
    int GridYSize() const { return gridYSize; }

    // A point belongs to the last cell whose centre is not beyond it, and to the first cell when it lies before them
    // all. Beyond the far edges there is no node, and the index is the count. Without cells there is neither.
    const AStarNode* GetNodeByPosition(Vector3 pos) const;
    std::optional<std::array<int, 2>> GetNodeIndexByPosition(Vector3 pos) const;

    // Outside the grid: true, and (0, 0, 100).
    bool IsBarrierByXY(int x, int y) const { return !Contains(x, y) || At(x, y).IsBarrier(); }
    Vector3 GetWorldPosByXY(int x, int y) const;

    // The point itself when its cell is free, else a random free cell nearby, else the no-position sentinel.
    Vector3 GetValidMovePosArray(Vector3 pos) const;

    // Cell centres by rising x, then rising y.
    const std::vector<Vector3>& GetAllWorldPosByBarrier(bool isBarrier) const {
        return isBarrier ? barrierCenters : freeCenters;
    }

    // Cell centres from the target back to the first cell after the start; nothing when there is no way. A step may
    // pass diagonally between two barriers. One thread at a time.
    std::optional<Path> FindPath(Vector3 startPos, Vector3 targetPos);

    // 10 for a straight step and 14 for a diagonal one.
    static int GetDistanceNode(const AStarNode& a, const AStarNode& b);

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < gridXSize && y < gridYSize; }
    const AStarNode& At(int x, int y) const { return aStarNodes[y * gridXSize + x]; }
    void ResetStarNode();

    int gridXSize = 0, gridYSize = 0;
    float nodeWidth = 0, nodeHeight = 0;
    std::vector<AStarNode> aStarNodes;  // By index.
    std::vector<Vector3> freeCenters, barrierCenters;
};
