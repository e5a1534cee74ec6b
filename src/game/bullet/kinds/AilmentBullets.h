// The bullets whose lasting effect slows their target and hurts it once a second: Bullet026 paralyses, Bullet203
// poisons. A target has at most one ailment of each kind at a time.
#pragma once

#include "game/bullet/BulletBase.h"

class Bullet026 : public BulletBase {
public:
    void HitTargetAction(Ref<Collider> hit) override;
};

class Bullet203 : public BulletBase {
public:
    void HitTargetAction(Ref<Collider> hit) override;
};
