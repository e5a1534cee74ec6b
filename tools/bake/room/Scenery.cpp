/*
 * Turns a floor plan into the list of pieces that make up the room. Dresser works in passes: the
 * backdrop, then ground and wall tops, then faces and rims, then the things of the grid, with
 * fixtures and decals in between. The passes append to one list and draw from one random sequence
 * seeded with the room's name, so the same input gives the same room, and one draw more or less
 * changes the choices after it.
 */
#include "bake/room/Scenery.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace bake {
namespace {

// Depths: smaller is nearer. Whatever stands on the floor takes its depth from its height, as the roles do.
constexpr double kBackdropZ = 1.01, kWallTopZ = 1.005, kGroundZ = 1, kTrimZ = 0.995, kShadowZ = 0.98, kFaceZ = 0.88,
                 kPostZ = 0.875;
// A thing without a layer at y = 5 gets 0.05. It stays in front of the layers here as long as y is
// under 85, where it would reach the doorway's 0.85.
constexpr double kRimZ = 0.86, kZPerUnit = 0.01;
const std::map<std::string, double> kLayerZ = {{"floor", 0.99}, {"light", 0.96}, {"wall", 0.87}, {"doorway", 0.85}};

constexpr int kBackdropTile = 4;                         // cells
constexpr Cell kBackdropMargin = {15, 11};               // fills the widest screen from any corner of the floor
constexpr double kPostInset = 0.085;                     // cells
constexpr int kShadePercent = 9;                         // how much darker than its neighbours a tile may be
constexpr int kDecalPercent = 12;                        // of the open floor's cells
constexpr int kDecalTurn = 30, kDecalScalePercent = 25;  // either way
constexpr int kFixtureSpacing = 2;                       // cells

class Dresser {
public:
    Dresser(const RoomSource& room, const FloorPlan& plan, const Legend& legend)
        : room(room), plan(plan), legend(legend), theme(legend.Theme()) {
        std::seed_seq seed(room.name.begin(), room.name.end());
        random.seed(seed);
    }

    std::vector<Piece> Dress() {
        AddBackdrop();
        for (const Cell cell : plan.Cells()) {
            if (!plan.IsWall(cell)) AddGround(cell);
            if (IsCapped(cell)) Add("wallTop", Within(cell, 0.5, 0.5), kWallTopZ, theme.at("wall"));
        }
        // Outside the grid all is wall, so faces and rims may lie beyond it, by as much as a tall
        // face.
        for (const Cell cell : plan.Cells(FloorPlan::kTallFace)) {
            if (plan.FaceHeight(cell) > 0) AddFace(cell);
            AddRim(cell);
        }
        for (const Cell cell : plan.Cells()) AddThingOrOrnament(cell);
        // Empties the list, so a Dresser dresses once.
        return std::move(pieces);
    }

private:
    // The standard distributions differ between libraries; the engine's own numbers do not.
    int Draw(size_t count) { return static_cast<int>(random() % count); }
    // A single name costs no draw. A list must have at least one entry, since Draw divides by its
    // size.
    std::string Pick(const Json& names) { return names.is_array() ? names.at(Draw(names.size())) : names; }

    static Point Within(Cell cell, double x, double y) { return FloorPlan::ToWorld(cell.x + x, cell.y + y); }

    // The reference holds only until the next piece is added.
    Piece& Add(const std::string& sprite, Point at, double z, const std::string& tint = "", double turn = 0) {
        return pieces.emplace_back(
            Piece{.name = sprite, .at = at, .z = z, .sprite = sprite, .tint = tint, .turn = turn});
    }

    // In strips of whole tiles, left out wherever the room hides it: drawing twice is dear without a graphics card.
    void AddBackdrop() {
        const Cell end{room.Width() + kBackdropMargin.x, room.Height() + kBackdropMargin.y};
        for (int y = -kBackdropMargin.y; y < end.y; y += kBackdropTile) {
            // The inner loop runs to the end of a strip; the outer step then passes over the tile
            // that ended it. Tiles may overshoot: with 20 columns x goes from -15 to 35, and 13
            // tiles reach 37.
            for (int x = -kBackdropMargin.x; x < end.x; x += kBackdropTile) {
                const int begin = x;
                while (x < end.x && ShowsBackdrop({x, y})) x += kBackdropTile;
                if (x == begin) continue;
                const Point middle = FloorPlan::ToWorld((begin + x) / 2.0, y + kBackdropTile / 2.0);
                Add("backdrop", middle, kBackdropZ).tiledSize = {(x - begin) * kCellSize, kBackdropTile * kCellSize};
            }
        }
    }

    bool ShowsBackdrop(Cell corner) const {
        for (int i = 0; i < kBackdropTile * kBackdropTile; ++i) {
            const Cell cell = corner + Cell{i % kBackdropTile, i / kBackdropTile};
            if (plan.IsWallTop(cell) && !IsCapped(cell)) return true;
        }
        return false;
    }

    // Within the grid the tops of walls are solid blocks; beyond it lies the backdrop. A pocket of wall that showed
    // the dark backdrop looked like a sunken grating that one could step into.
    bool IsCapped(Cell cell) const {
        return plan.IsWallTop(cell) && cell.x >= 0 && cell.y >= 0 && cell.x < room.Width() && cell.y < room.Height();
    }

    void AddGround(Cell cell) {
        const char symbol = plan.GroundAt(cell);
        const Json& ground = legend.Entry("grounds", {symbol});
        const auto [red, green, blue] = Channels(ground.at("tint"));
        // Draws 0 to 9, so a tile keeps 91 to 100 percent of its tint: 200 becomes 182 at the
        // darkest. Grounds with a trim stay even and take no draw here.
        const int light = 100 - (ground.contains("trim") ? 0 : Draw(kShadePercent + 1));
        Add(Pick(ground.at("sprite")), Within(cell, 0.5, 0.5), kGroundZ,
            fmt::format("#{:02x}{:02x}{:02x}", red * light / 100, green * light / 100, blue * light / 100));

        if (!ground.contains("trim")) return;
        // Trim goes where the ground meets another kind of ground, not a wall. Unturned it serves
        // the north side; kSides runs anticlockwise, so side 1, the west, turns it by 90 degrees.
        for (size_t side = 0; side < FloorPlan::kSides.size(); ++side) {
            const Cell next = cell + FloorPlan::kSides[side];
            if (plan.IsWall(next) || plan.GroundAt(next) == symbol) continue;
            Add(ground.at("trim"), Within(cell, 0.5, 0.5), kTrimZ, ground.value("trimTint", ""), 90.0 * side);
        }
    }

    void AddFace(Cell cell) {
        const int height = plan.FaceHeight(cell);
        const std::string tint = theme.at("wall");
        Add(height == FloorPlan::kTallFace ? Pick(theme.at("face")) : "wallLow", Within(cell, 0.5, 0), kFaceZ, tint);
        Add("wallShadow", Within(cell, 0.5, 0), kShadowZ);
        for (int up = 0; up < height; ++up) {
            for (const int side : {-1, 1}) {
                // An end post is due on each row where the face's side is open. Beside a face of
                // height 1, a tall one gets a post only at up = 1, and there only if no wall top
                // adjoins.
                if (plan.IsWallTop(cell + Cell{side, up}) || plan.FaceHeight(cell + Cell{side, 0}) > up) continue;
                Add("wallEnd", Within(cell, 0.5 + side * (0.5 - kPostInset), up), kPostZ, tint);
            }
        }
    }

    // The rim sits on the cell's north-east corner, shaped by which of the four cells there are wall tops.
    void AddRim(Cell cell) {
        constexpr std::array<Cell, 4> kQuarters = {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};  // anticlockwise from north-west
        const auto isTop = [&](int quarter) { return plan.IsWallTop(cell + kQuarters[quarter % 4]); };
        // North-west alone gives an outer corner at 0 degrees. North-west and south-west give one
        // side at 90, from quarter 1, as quarter 0 has no top before it; with south-east added,
        // that becomes an inner corner. Four tops give nothing, and two that touch only diagonally
        // give two outer corners.
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (!isTop(quarter)) continue;
            const bool after = isTop(quarter + 1), opposite = isTop(quarter + 2), before = isTop(quarter + 3);
            const char* shape = nullptr;
            if (!before && !after) shape = "rimOuter";
            if (before && !opposite) shape = after ? "rimInner" : "rimSide";
            if (shape) Add(shape, Within(cell, 1, 1), kRimZ, theme.at("wall"), 90.0 * quarter);
        }
    }

    // What the grid names comes first, then fixtures, then decals. The random draw stands ahead of
    // IsOpenFloor, so swapping the two would shift later choices.
    void AddThingOrOrnament(Cell cell) {
        if (const std::string thing = plan.ThingAt(cell); !thing.empty()) {
            AddThing(thing, Within(cell, 0.5, plan.IsWall(cell) ? 0 : 0.5));
        } else if (HasRoomForFixture(cell)) {
            // In turn, not at random, so that the lamps come at even steps and nothing hangs beside its twin.
            const Json& fixtures = theme.at("fixtures");
            AddThing(fixtures.at(nextFixture++ % fixtures.size()), Within(cell, 0.5, 0));
            lastFixture = cell;
        } else if (room.At(cell) == FloorPlan::kPlainGround && Draw(100) < kDecalPercent && IsOpenFloor(cell)) {
            AddDecal(cell);
        }
    }

    void AddDecal(Cell cell) {
        // Drawn in two steps, since the order of two draws within one call's arguments is not
        // fixed.
        const double x = Draw(100) / 100.0, y = Draw(100) / 100.0;
        AddThing(Pick(theme.at("decals")), Within(cell, x, y));
        // The last piece added is the one altered: a turn of -30 to 29 degrees and a size of 75 to
        // 124 percent.
        pieces.back().turn = Draw(2 * kDecalTurn) - kDecalTurn;
        pieces.back().scale *= 1 + (Draw(2 * kDecalScalePercent) - kDecalScalePercent) / 100.0;
    }

    bool HasRoomForFixture(Cell cell) const {
        if (plan.FaceHeight(cell) != FloorPlan::kTallFace) return false;
        // Counts on cells coming from west to east within a row. After a fixture at x = 3, x = 4
        // is refused and x = 5 may be taken. At first lastFixture lies in row -1, outside the
        // grid, so it blocks nothing.
        if (cell.y == lastFixture.y && cell.x - lastFixture.x < kFixtureSpacing) return false;
        return !plan.IsDoorway(cell + Cell{-1, 0}) && !plan.IsDoorway(cell + Cell{1, 0});
    }

    bool IsOpenFloor(Cell cell) const {
        return std::ranges::all_of(FloorPlan::kSides,
                                   [&](Cell side) { return room.At(cell + side) == FloorPlan::kPlainGround; });
    }

    void AddThing(const std::string& name, Point at) {
        const Json& thing = legend.Entry("things", name);
        const auto offset = thing.value("offset", std::array<double, 2>{});
        at = {at.x + offset[0], at.y + offset[1]};
        const std::string layer = thing.value("layer", "");
        if (!layer.empty() && !kLayerZ.contains(layer)) throw std::invalid_argument("no layer is called " + layer);

        if (thing.contains("sprite") || thing.contains("clip") || thing.contains("object")) {
            pieces.push_back({.name = thing.value("name", name),
                              .at = at,
                              .z = layer.empty() ? at.y * kZPerUnit : kLayerZ.at(layer),
                              .sprite = Pick(thing.value("sprite", Json(""))),
                              .clip = thing.value("clip", ""),
                              .tint = thing.value("tint", ""),
                              .scale = thing.value("scale", 1.0),
                              .additive = layer == "light",
                              .thing = thing});
        }
        // Companions start from the shifted point, so offsets add up. An entry must not lead back
        // to itself, or this would not end.
        for (const auto& companion : thing.value("with", Json::array())) AddThing(companion, at);
    }

    const RoomSource& room;
    const FloorPlan& plan;
    const Legend& legend;
    const Json& theme;
    std::mt19937 random;
    size_t nextFixture = 0;
    Cell lastFixture{0, -1};
    std::vector<Piece> pieces;
};

}  // namespace

std::vector<Piece> DressRoom(const RoomSource& room, const FloorPlan& plan, const Legend& legend) {
    return Dresser(room, plan, legend).Dress();
}

// Length and digits are checked first, so the number fits an int: "#ff8000" gives 255, 128 and 0.
std::array<int, 3> Channels(const std::string& tint) {
    if (tint.size() != 7 || tint.find_first_not_of("0123456789abcdefABCDEF", 1) != tint.npos) {
        throw std::invalid_argument("'" + tint + "' is not a colour");
    }
    const int value = std::stoi(tint.substr(1), nullptr, 16);
    return {value >> 16, value >> 8 & 255, value & 255};
}

}  // namespace bake
