#include "RoomMap.h"

#include "engine/physics/Physics.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/ConstDefine.h"

namespace {

// Cells that the player's box reaches from its feet: 0.14 to either side, 0.035 below and 0.265 above. A little is
// left over, since a body slides along a wall.
constexpr int reachSideways = 2, reachDown = 1, reachUp = 3;
constexpr float nearestSearch = 0.5f;

// As the game measures its grid.
constexpr float cellSize = 0.1f;
constexpr LayerMask blockingLayers =
    1 << ConstDefine::BarrierLayer | 1 << ConstDefine::AstarBarrierLayerIndex | 1 << ConstDefine::BulBarrierLayer;
constexpr Vector2 ownGridSize{44, 20};  // Wide enough for the tutorial.
constexpr float shotHalfWidth = 0.06f;  // A bullet's radius and a margin.

}  // namespace

RoomMap::RoomMap() : earlierGrid(&AStarMgr::GetStarBase()) {}

bool RoomMap::Refresh(Vector2 feet, int room) {
    const AStarBase& current = AStarMgr::GetStarBase();
    // The game's grid is that of the last room that a door made, which may be of an earlier run.
    const bool gameGridHolds =
        &current != earlierGrid && current.GridXSize() > 0 && current.GetNodeByPosition(Vector3(feet, 0));
    if (gameGridHolds) {
        const std::size_t freeCells = current.GetAllWorldPosByBarrier(false).size();
        if (&current == madeFrom && freeCells == madeFromFreeCells) return true;
        madeFrom = &current;
        madeFromFreeCells = freeCells;
        walls = current;
    } else {
        // Rooms that no door made, such as the first, have no grid of the game's; it is measured the same way.
        if (madeFrom == nullptr && room == madeForRoom && walls.GridXSize() > 0) return true;
        madeFrom = nullptr;
        madeForRoom = room;
        const Vector2 corner = glm::floor(feet - ownGridSize * 0.5f);
        const glm::ivec2 cells(ownGridSize / cellSize);
        walls.GridInit(cells.x, cells.y, cellSize, cellSize, corner,
                       [](Vector2 centre, Vector2 size) { return Physics::AnyInBox(centre, size, blockingLayers); });
    }
    Grow();
    return true;
}

void RoomMap::Grow() {
    const Vector2 first(walls.GetWorldPosByXY(0, 0));
    cell = Vector2(walls.GetWorldPosByXY(1, 1) - walls.GetWorldPosByXY(0, 0));
    origin = first - cell * 0.5f;
    grown.GridInit(walls.GridXSize(), walls.GridYSize(), cell.x, cell.y, origin, [&](Vector2 centre, Vector2) {
        const auto at = walls.GetNodeIndexByPosition(Vector3(centre, 0));
        if (!at) return true;
        for (int dy = -reachUp; dy <= reachDown; ++dy) {
            for (int dx = -reachSideways; dx <= reachSideways; ++dx) {
                if (walls.IsBarrierByXY((*at)[0] + dx, (*at)[1] + dy)) return true;
            }
        }
        return false;
    });
}

std::optional<std::array<int, 2>> RoomMap::Cell(Vector2 point) const {
    const glm::ivec2 at(glm::floor((point - origin) / cell));
    if (at.x < 0 || at.y < 0 || at.x >= grown.GridXSize() || at.y >= grown.GridYSize()) return std::nullopt;
    return std::array{at.x, at.y};
}

bool RoomMap::Roomy(Vector2 point) const {
    const auto at = Cell(point);
    return at && !grown.IsBarrierByXY((*at)[0], (*at)[1]);
}

std::optional<Vector2> RoomMap::NearestRoomy(Vector2 point) const {
    const auto at = Cell(point);
    if (!at) return std::nullopt;
    // A cell's centre, which the search puts in the same cell.
    if (!grown.IsBarrierByXY((*at)[0], (*at)[1])) return Vector2(grown.GetWorldPosByXY((*at)[0], (*at)[1]));
    const int reach = static_cast<int>(nearestSearch / cell.x);
    std::optional<Vector2> best;
    float bestDistance = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (grown.IsBarrierByXY((*at)[0] + dx, (*at)[1] + dy)) continue;
            const Vector2 center(grown.GetWorldPosByXY((*at)[0] + dx, (*at)[1] + dy));
            const float distance = glm::distance(center, point);
            if (!best || distance < bestDistance) best = center, bestDistance = distance;
        }
    }
    return best;
}

std::optional<std::vector<Vector2>> RoomMap::Way(Vector2 from, Vector2 to) {
    // Where the body is pressed against cover, its own cell may count as taken; it starts from the nearest free one.
    AStarBase* grid = &grown;
    std::optional<Vector2> start = NearestRoomy(from), goal = NearestRoomy(to);
    if (!start || !goal) {
        grid = &walls;
        start = from;
        goal = to;
    }
    std::optional<AStarBase::Path> path = grid->FindPath(Vector3(*start, 0), Vector3(*goal, 0));
    if (!path && grid == &grown) {
        // No way fits the grown body: one that scrapes the cover is better than none.
        grid = &walls;
        start = from;
        path = walls.FindPath(Vector3(from, 0), Vector3(to, 0));
    }
    if (!path) return std::nullopt;

    std::vector<Vector2> way;
    if (glm::distance(from, *start) > cell.x * 0.5f) way.push_back(*start);
    for (auto step = path->rbegin(); step != path->rend(); ++step) way.emplace_back(*step);
    if (way.empty() || glm::distance(way.back(), to) > 0.01f) way.push_back(grid == &grown ? *goal : to);
    return way;
}

bool RoomMap::Clear(Vector2 from, Vector2 to) const {
    const float length = glm::distance(from, to);
    const Vector2 side = length > 0 ? Vector2(to.y - from.y, from.x - to.x) / length * shotHalfWidth : Vector2();
    const int steps = std::max(1, static_cast<int>(length / (cell.x * 0.5f)));
    for (int i = 0; i <= steps; ++i) {
        const Vector2 point = Lerp(from, to, float(i) / steps);
        for (const Vector2 beside : {point - side, point, point + side}) {
            const auto at = Cell(beside);
            if (!at || walls.IsBarrierByXY((*at)[0], (*at)[1])) return false;
        }
    }
    return true;
}

bool RoomMap::RoomyLine(Vector2 from, Vector2 to) const {
    const float length = glm::distance(from, to);
    const int steps = std::max(1, static_cast<int>(length / (cell.x * 0.5f)));
    for (int i = 1; i <= steps; ++i) {
        if (!Roomy(Lerp(from, to, float(i) / steps))) return false;
    }
    return true;
}

int RoomMap::BarrierOnLine(Vector2 from, Vector2 to) const {
    const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / cell.x));
    int barriers = 0;
    for (int i = 0; i <= steps; ++i) {
        const auto at = Cell(Lerp(from, to, float(i) / steps));
        barriers += !at || walls.IsBarrierByXY((*at)[0], (*at)[1]);
    }
    return barriers;
}
