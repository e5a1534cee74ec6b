// A minion that flies to the nearest role of the other side, clings to it, bites once and fades away.
#pragma once

#include "game/roles/minions/SmallRoleEntity.h"

class BugRoleEntity : public SmallRoleEntity {
public:
    void BeFoundTarget() override;
    void Die() override;
    void Hitted(HitInfoStu) override { Die(); }

private:
    struct Breed;

    void OnFrame() override;
    void TouchTargetAttack(Ref<Transform> target) override;

    void Hatch(const Breed& breed);
    bool HasLiveTarget() const { return targetEnemy && targetEnemy->Targetable(); }
    void SeekTarget();
    void Cling();
    void Bite();

    Ref<RoleProperty> targetEnemy;
    bool bitting = false;
    Vector3 bitPos{};  // From the target.
    float mTime = 1;   // Since the last bite.
    int bitCount = 0;  // Bites made, plus one.
};
