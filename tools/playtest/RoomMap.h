// What the good player knows of the room that it stands in: where its body fits, the way from one point to another,
// and what it can see and shoot across. It is read from the game's own path grid, with the barriers grown by the
// player's half size, so that a way round cover never scrapes the cover.
#pragma once

#include <optional>
#include <vector>

#include "engine/Scripting.h"
#include "game/AStar/AStarBase.h"

class RoomMap {
public:
    // At the start of a run.
    RoomMap();

    // Rebuilds the map when the game has rebuilt its grid, or when the player is in another room. False while there
    // is none.
    bool Refresh(Vector2 feet, int room);

    // Points from the first step to `to` itself; nothing when there is no way.
    std::optional<std::vector<Vector2>> Way(Vector2 from, Vector2 to);

    // The player's feet can stand there.
    bool Roomy(Vector2 point) const;
    // The free cell of the grown map nearest to `point`, within half a unit.
    std::optional<Vector2> NearestRoomy(Vector2 point) const;

    // No barrier of the game's grid lies on a line as wide as a bullet.
    bool Clear(Vector2 from, Vector2 to) const;
    // How many cells of the game's grid on the line are barriers.
    int BarrierOnLine(Vector2 from, Vector2 to) const;
    // The player's feet can go straight along it.
    bool RoomyLine(Vector2 from, Vector2 to) const;

    // The free cells of the grown map.
    const std::vector<Vector3>& RoomyCells() const { return grown.GetAllWorldPosByBarrier(false); }

private:
    std::optional<std::array<int, 2>> Cell(Vector2 point) const;
    void Grow();

    const AStarBase* earlierGrid;  // The game's grid when the run began, which is of no room of this run.
    // Of the grid that the map was made from, to tell when the game has made another.
    const AStarBase* madeFrom = nullptr;
    std::size_t madeFromFreeCells = 0;
    int madeForRoom = 0;
    Vector2 origin{}, cell{};
    AStarBase walls;  // The game's own grid.
    AStarBase grown;
};
