// The shape of a room: which cells are floor, which show the face of a wall, and the boxes that its walls collide as.
#pragma once

#include <array>

#include "bake/room/Legend.h"

namespace bake {

constexpr double kCellSize = 0.4;

// In world units.
struct Point {
    double x = 0, y = 0;
};
struct Area {
    Point low, high;
};

struct WallBox {
    Area area;
    bool isOuter = false;
};

class FloorPlan {
public:
    static constexpr char kPlainGround = '.';
    static constexpr int kTallFace = 2;                                                  // cells
    static constexpr std::array<Cell, 4> kSides = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};  // anticlockwise from north

    FloorPlan(const RoomSource& room, const Legend& legend);

    // The grid's cells and `margin` more on each side, the southmost first.
    std::vector<Cell> Cells(int margin = 0) const;
    // A point given in cells from the grid's south-west corner.
    static Point ToWorld(double x, double y);
    Area FloorBounds() const;

    // The name of what the cell's symbol puts there; empty for bare ground and bare wall.
    std::string ThingAt(Cell cell) const;
    bool IsWall(Cell cell) const;
    bool IsDoorway(Cell cell) const;
    // The ground's symbol. Under a thing it is the one that two of its neighbours have, else the plain one.
    char GroundAt(Cell cell) const;
    // The height in cells of the face that stands on this cell; 0 where none does.
    int FaceHeight(Cell cell) const;
    // Whether the cell shows the top of a wall, not its face or the floor.
    bool IsWallTop(Cell cell) const;

    std::vector<WallBox> WallBoxes() const;

private:
    void Check(Cell cell) const;
    bool IsGround(char symbol) const;
    bool IsOuterWall(Cell cell) const;

    const RoomSource& room;
    const Legend& legend;
};

}  // namespace bake
