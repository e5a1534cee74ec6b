// A* in its plainest form, which scans the whole open set at every step. It defines the paths, ties included, that the
// game's search must give, and is the yardstick for its speed.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "game/AStar/AStarBase.h"

// Finds a path by keeping open cells in slots and expanding the one with the lowest g + h, then
// the lowest h. The path runs from the target back to the start and leaves the start out, so it is
// empty when both are the same cell; nullopt means no node or no way through. Slot order settles
// the remaining ties, so changing how slots are reused can change the paths.
inline std::optional<AStarBase::Path> PathScan(const AStarBase& grid, Vector3 startPos, Vector3 targetPos) {
    const AStarNode* start = grid.GetNodeByPosition(startPos);
    const AStarNode* target = grid.GetNodeByPosition(targetPos);
    if (!start || !target) return std::nullopt;

    struct Cell {
        int g = 0, h = 0, parent = -1;
    };
    constexpr int none = -1;
    const int width = grid.GridXSize();
    // A diagonal step costs 14 and a straight one 10: 3 across and 1 up is 14 + 20 = 34.
    const auto distance = [](int dx, int dy) {
        const auto [shorter, longer] = std::minmax({std::abs(dx), std::abs(dy)});
        return 14 * shorter + 10 * (longer - shorter);
    };

    std::vector<Cell> cells(width * grid.GridYSize());
    std::vector<int> slots{start->Index()}, freeSlots;
    std::unordered_map<int, int> slotOfOpen{{start->Index(), 0}};
    std::unordered_set<int> closed;

    while (!slotOfOpen.empty()) {
        int best = none;
        const auto rank = [&](int index) { return std::pair(cells[index].g + cells[index].h, cells[index].h); };
        for (const int index : slots) {
            // Strictly less, so of equal cells the earliest slot wins.
            if (index != none && (best == none || rank(index) < rank(best))) best = index;
        }
        freeSlots.push_back(slotOfOpen[best]);
        slots[freeSlots.back()] = none;
        slotOfOpen.erase(best);
        closed.insert(best);

        if (best == target->Index()) {
            AStarBase::Path path;
            for (int index = best; index != start->Index(); index = cells[index].parent) {
                path.push_back(grid.GetWorldPosByXY(index % width, index / width));
            }
            return path;
        }

        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = best % width + dx, y = best / width + dy, next = y * width + x;
                // At the edge x can be -1 or width, so the grid must count such places as
                // barriers.
                if (grid.IsBarrierByXY(x, y) || closed.contains(next)) continue;
                const int g = cells[best].g + distance(dx, dy);
                if (!slotOfOpen.contains(next)) {
                    cells[next] = {g, distance(x - target->Index_X(), y - target->Index_Y()), best};
                    if (freeSlots.empty()) {
                        freeSlots.push_back(static_cast<int>(slots.size()));
                        slots.push_back(none);
                    }
                    // The slot freed last is filled first, so the first new neighbour takes its
                    // parent's place.
                    slots[slotOfOpen[next] = freeSlots.back()] = next;
                    freeSlots.pop_back();
                } else if (cells[next].g > g) {
                    cells[next].g = g;
                    cells[next].parent = best;
                }
            }
        }
    }
    return std::nullopt;
}
