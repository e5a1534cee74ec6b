// A figure in the air whose first child's children are the corners of a polygon. Weapons and enemies ask it for
// evenly spaced points along the edges and put bullets or minions there; it can move to a spot clear of walls, turn,
// and drift towards a point while it spins, carrying whatever hangs from it.
#pragma once

#include <optional>
#include <vector>

#include "engine/Scripting.h"

class BulletArrayEntity : public Component {
public:
    static void Describe(Fields<BulletArrayEntity>& fields);

    // `bulletCount` points on each edge, edge by edge in the order of the corners: each edge starts at its first
    // corner and stops one step short of the next, and the last edge closes the figure. Nothing when it has no
    // corners. Read from the corners' world positions, so the figure's place and turn shape the result.
    std::optional<std::vector<Vector3>> CreateLinePoint(int bulletCount);

    // To a spot near `startPos` where a circle of `calCircleRadius` touches no wall; it stays put if there is none.
    void SetArrayPos(Vector3 startPos);

    // Degrees, brought into (-180, 180].
    void SetRotation(float angle);

    // Starts the drift along the way to `pos`, which lasts while the figure is active.
    void SetFlyTargetPos(Vector3 pos);
    bool Drifting() const { return canMove; }

    // The holder of the corners: the first child, unless the template names another.
    Ref<Transform> Points();

    int lineBulletCount = 0;  // Not read: the users say how many points an edge gets.
    float calCircleRadius = 0.3f;
    float deltaDis = 0.2f;
    int calRound = 4;

private:
    void OnFirstFrame() override { Points(); }
    void OnFrame() override;

    // Per frame at the game's sixty frames a second, so that a pause holds the figure and slow motion slows it.
    static constexpr float driftPerFrame = 0.02f;
    static constexpr float spinPerFrame = 1;

    Ref<Transform> points;
    Vector3 flyTargetPos{};  // A unit direction.
    bool canMove = false;
};
