// A stunning bullet without motion of its own: its template or its parent carries it, and it ends when it is its range
// away from where it was placed.
#pragma once

#include "game/bullet/BulletBase.h"

class AIBehaviour;

class Bullet216 : public BulletBase {
public:
    void HitTargetAction(Ref<Collider> hit) override;
    const std::vector<Ref<Transform>>& HittedTargets() const { return hittedTarget; }

private:
    void OnFrame() override;
    void OnDisable() override;

    // A hit lets go of any target that it was led to; nothing leads it yet.
    Ref<AIBehaviour> targetTran;
    Ref<Transform> followTarget;
    std::vector<Ref<Transform>> hittedTarget;
};
