/*
 * Answers questions about a room's grid of symbols, such as which cells are wall, floor, face or
 * top, and cuts its walls into collision boxes. The constructor checks the cells first, so later
 * callers can count on walls that are deep enough. Rows count upwards, so the cell below is at y -
 * 1. For the boxes, walls are painted into a fine raster, doorways are cleared from it, and what
 * remains is taken out as rectangles.
 */
#include "bake/room/FloorPlan.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace bake {
namespace {

// The camera swings on arcs round the world's origin, so floors lie well clear of it.
constexpr Point kGridCorner = {10, 10};

// Colliders are cut from a raster that is finer than the grid; these lengths are in its steps.
constexpr int kStepsPerCell = 8;
constexpr int kFaceInset = 2;      // lets a figure's body overlap the wall that it stands in front of
constexpr int kDoorwayWidth = 14;  // as wide as the door's arch, so that a player need not line up with it
// A cell and a half.
constexpr int kDoorwayDepth = 12;
constexpr int kOuterThickness = 3;  // cells; nothing sweeps a move, so no step may clear a wall

enum class Solid : char { No, Inner, Outer };

class Raster {
public:
    Raster(int width, int height) : width(width), height(height), steps(width * height) {}

    // The box must lie inside the raster, as nothing is clipped.
    void Set(Cell corner, Cell size, Solid solid) {
        for (int y = 0; y < size.y; ++y) std::fill_n(&At(corner + Cell{0, y}), size.x, solid);
    }

    // Empties the raster, a largest box at a time.
    void TakeBoxes(const auto& take) {
        // The scan meets the lowest, leftmost step of what is left, widens it as far as it goes
        // and then adds whole rows. Clearing each box before going on means that no two overlap.
        // Inner and outer steps never share a box.
        for (int i = 0; i < width * height; ++i) {
            const Cell corner{i % width, i / width};
            const Solid solid = At(corner);
            if (solid == Solid::No) continue;
            Cell size{1, 1};
            while (corner.x + size.x < width && At(corner + Cell{size.x, 0}) == solid) ++size.x;
            const auto rowIsSolid = [&] {
                const Solid* row = &At(corner + Cell{0, size.y});
                return std::count(row, row + size.x, solid) == size.x;
            };
            while (corner.y + size.y < height && rowIsSolid()) ++size.y;
            Set(corner, size, Solid::No);
            take(corner, size, solid);
        }
    }

private:
    Solid& At(Cell step) { return steps[step.y * width + step.x]; }

    int width, height;
    std::vector<Solid> steps;
};

}  // namespace

FloorPlan::FloorPlan(const RoomSource& room, const Legend& legend) : room(room), legend(legend) {
    for (const Cell cell : Cells()) Check(cell);
}

void FloorPlan::Check(Cell cell) const {
    const auto fail = [&](const char* problem) {
        throw SourceError(room.rows[cell.y].place,
                          fmt::format("column {}: '{}' {}", cell.x + 1, room.At(cell), problem));
    };
    if (!IsWall(cell)) return;
    if (!ThingAt(cell).empty() && FaceHeight(cell) != kTallFace)
        fail("needs floor below it and two cells of wall above");
    // A wall cell with floor below it begins a face. A height of 0 there means that no wall lies
    // above it to carry the top.
    if (!IsWall(cell + Cell{0, -1}) && FaceHeight(cell) == 0) fail("is too thin: a wall is two rows deep or more");
}

std::vector<Cell> FloorPlan::Cells(int margin) const {
    std::vector<Cell> cells;
    for (int y = -margin; y < room.Height() + margin; ++y) {
        for (int x = -margin; x < room.Width() + margin; ++x) cells.push_back({x, y});
    }
    return cells;
}

Point FloorPlan::ToWorld(double x, double y) {
    return {kGridCorner.x + x * kCellSize, kGridCorner.y + y * kCellSize};
}

Area FloorPlan::FloorBounds() const {
    // The corners start at opposite extremes, so that the first floor cell sets both.
    Cell low{room.Width(), room.Height()}, high;
    for (const Cell cell : Cells()) {
        if (IsWall(cell)) continue;
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        // The far edge of a cell is one further on.
        high = {std::max(high.x, cell.x + 1), std::max(high.y, cell.y + 1)};
    }
    return {ToWorld(low.x, low.y), ToWorld(high.x, high.y)};
}

bool FloorPlan::IsGround(char symbol) const {
    return legend["grounds"].contains(std::string{symbol});
}

std::string FloorPlan::ThingAt(Cell cell) const {
    const char symbol = room.At(cell);
    // Walls and grounds are not things. Other symbols are looked up in the legend, with the row's
    // place for the error.
    if (symbol == RoomSource::kWall || IsGround(symbol)) return "";
    return legend.Entry("symbols", {symbol}, room.rows[cell.y].place);
}

bool FloorPlan::IsWall(Cell cell) const {
    const std::string thing = ThingAt(cell);
    if (thing.empty()) return room.At(cell) == RoomSource::kWall;
    const std::string layer = legend.Entry("things", thing).value("layer", "");
    // Things that hang on a wall, and doorways, count as wall, so the wall runs on unbroken behind
    // them.
    return layer == "wall" || layer == "doorway";
}

bool FloorPlan::IsDoorway(Cell cell) const {
    const std::string thing = ThingAt(cell);
    return !thing.empty() && legend.Entry("things", thing).value("layer", "") == "doorway";
}

char FloorPlan::GroundAt(Cell cell) const {
    if (IsGround(room.At(cell))) return room.At(cell);
    std::map<char, int> votes;
    for (const Cell side : kSides) {
        if (IsGround(room.At(cell + side))) ++votes[room.At(cell + side)];
    }
    // Under a thing, a special ground needs two of the neighbouring sides. With two such grounds
    // at two votes each, the lower character wins, since the map is sorted.
    for (const auto& [ground, count] : votes) {
        if (ground != kPlainGround && count >= 2) return ground;
    }
    return kPlainGround;
}

int FloorPlan::FaceHeight(Cell cell) const {
    // Only the lowest cell of a wall has a height; cells above it give 0. A wall two rows deep has
    // a face of 1, and a deeper one grows up to kTallFace.
    if (!IsWall(cell) || IsWall(cell + Cell{0, -1})) return 0;
    // One row of the wall is always left for its top.
    int height = 0;
    while (height < kTallFace && IsWall(cell + Cell{0, height + 1})) ++height;
    return height;
}

bool FloorPlan::IsWallTop(Cell cell) const {
    // The cell just above the foot of a tall face still belongs to that face, so it is no top.
    return IsWall(cell) && FaceHeight(cell) == 0 && FaceHeight(cell + Cell{0, -1}) < kTallFace;
}

bool FloorPlan::IsOuterWall(Cell cell) const {
    std::set<std::pair<int, int>> seen;
    // Floods through connected wall cells until one lies on the room's edge or beyond, which makes
    // the whole connected wall an outer one. The edge is tested before the neighbours, so the
    // flood never walks off into the margin.
    for (std::vector<Cell> open = {cell}; !open.empty();) {
        const Cell at = open.back();
        open.pop_back();
        if (at.x <= 0 || at.y <= 0 || at.x >= room.Width() - 1 || at.y >= room.Height() - 1) return true;
        for (const Cell side : kSides) {
            const Cell next = at + side;
            if (IsWall(next) && seen.emplace(next.x, next.y).second) open.push_back(next);
        }
    }
    return false;
}

std::vector<WallBox> FloorPlan::WallBoxes() const {
    // The margin shifts cells so that steps are never negative: cell -3 begins at step 0 and cell
    // 0 at step 24.
    const auto toSteps = [](int cells) { return (cells + kOuterThickness) * kStepsPerCell; };
    const auto toWorld = [](Cell step) {
        return ToWorld(1.0 * step.x / kStepsPerCell - kOuterThickness, 1.0 * step.y / kStepsPerCell - kOuterThickness);
    };

    // The width already includes one margin and toSteps adds the other.
    Raster raster(toSteps(room.Width() + kOuterThickness), toSteps(room.Height() + kOuterThickness));
    for (const Cell cell : Cells(kOuterThickness)) {
        if (!IsWall(cell)) continue;
        // The lower quarter of a face's foot, 2 steps of 8, stays open.
        const int inset = FaceHeight(cell) > 0 ? kFaceInset : 0;
        raster.Set({toSteps(cell.x), toSteps(cell.y) + inset}, {kStepsPerCell, kStepsPerCell - inset},
                   IsOuterWall(cell) ? Solid::Outer : Solid::Inner);
    }
    // Doorways come after the walls, or the walls would fill them again.
    for (const Cell cell : Cells()) {
        if (!IsDoorway(cell)) continue;
        // The opening is wider than its cell: (8 - 14) / 2 = -3, so it reaches 3 steps into the
        // neighbour on either side.
        raster.Set({toSteps(cell.x) + (kStepsPerCell - kDoorwayWidth) / 2, toSteps(cell.y)},
                   {kDoorwayWidth, kDoorwayDepth}, Solid::No);
    }

    std::vector<WallBox> boxes;
    raster.TakeBoxes([&](Cell corner, Cell size, Solid solid) {
        // The corner plus the size is the first step past the box, which is exactly its far edge
        // in the world.
        boxes.push_back({{toWorld(corner), toWorld(corner + size)}, solid == Solid::Outer});
    });
    return boxes;
}

}  // namespace bake
