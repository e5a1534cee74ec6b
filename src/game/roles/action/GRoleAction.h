// A self-contained six-way body that needs no role property: it has its own friction, and its targets are transforms.
#pragma once

#include "game/roles/action/RoleBody.h"

class GRoleAction : public RoleBody {
public:
    static void Describe(Fields<GRoleAction>& fields);

    bool HasGun() const { return bool(gWeaponBase); }
    void SetShootTarget(Ref<Transform> target) { shootTarget = target; }

    void SetDirByPos(Vector3 pos) override;
    void AnimationUpdate() override;
    void DirFollowChangeAnimation() {}
    void PlayAnimationOnceByStateAndDir(RoleState state, Vector3 pos, AnimaCall call = {});

    void AimAtTarget() override;
    void AttackTargetCast(const std::string& castTag);
    void SetWeapon(Ref<GWeaponBase> weapon);
    void StopShoot();
    void ResumeShoot();
    void ReloadGun();
    void SetGunFront(bool value);

    // Lasts `sec` of unscaled time, and is refused while any tween carries the id.
    void SlowDown(float sec, float value, const std::string& id);
    void DiedAction() override;

    Ref<Transform> attackObj;
    float friction = 0.1f;

private:
    void OnFrame() override;
    void StepKnockBack();

    Ref<GWeaponBase> gWeaponBase;
    Ref<Transform> shootTarget;
};
