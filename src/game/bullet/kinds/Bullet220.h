// A marking bullet. Each hit stacks a mark over the target, and a hit on three marks bursts them for double damage.
// Marks wear off from the top, one every three seconds.
#pragma once

#include "game/bullet/BulletBase.h"

class Bullet220 : public BulletBase {
public:
    void HitTargetAction(Ref<Collider> hit) override;
};
