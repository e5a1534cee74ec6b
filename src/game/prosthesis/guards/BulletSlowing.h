// Slows a bullet down over a while. Every source uses one id for each bullet, so that no two slow one bullet at once,
// and the tween targets the bullet, so that it ends with the flight.
#pragma once

#include "engine/base/Ref.h"

class BulletBase;

class BulletSlowing {
public:
    // Whether a slowing is under way, or a dynamic body moves the bullet, which its speed does not.
    static bool CannotSlow(const BulletBase& bullet);
    static void SlowTo(Ref<BulletBase> bullet, float speed, float seconds);
};
