// Dresses a floor plan: lays its floor, builds its walls, and sets out the things that the grid and the theme ask for.
#pragma once

#include "bake/room/FloorPlan.h"

namespace bake {

// One placed object. Which members count is up to the legend's entry for it.
struct Piece {
    std::string name;
    Point at;
    double z = 0;
    std::string sprite;  // in the room atlas, or empty
    std::string clip;    // the prefix of the frames that it loops, or empty
    std::string tint;    // "#rrggbb", or empty
    double turn = 0;     // degrees, anticlockwise
    double scale = 1;
    bool additive = false;
    Point tiledSize;  // zero unless the sprite is repeated
    Json thing = Json::object();
};

std::vector<Piece> DressRoom(const RoomSource& room, const FloorPlan& plan, const Legend& legend);

// The red, green and blue of "#rrggbb", from 0 to 255.
std::array<int, 3> Channels(const std::string& tint);

}  // namespace bake
