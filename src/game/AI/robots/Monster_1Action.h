// The lunger's body. It lurches: its walk clip heaves for ten frames and rests for the others, and sets `moveSpeed` by
// the frame. While it rolls, `moveSpeed` carries it along its heading, and it glances off the walls it meets.
#pragma once

#include "game/roles/action/RoleAction.h"

class Monster_1Action : public RoleAction {
public:
    void AnimationUpdate() override;

    // Mirrors the heading about the wall at `point`.
    void BounceBarrier(Vector3 point);

    void StartRoll(Vector3 towards);

    float previousBarrierAngle = noBarrierAngle;  // From the lunger to the last wall it glanced off in a roll.
    bool roll = false;

private:
    static constexpr float noBarrierAngle = 10000;

    void OnFrame() override;
    void Roll();

    Vector3 heading{};
    Vector3 lastWalkPos{};
};
