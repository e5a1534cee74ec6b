// The body of an enemy. Its behaviour decides what to do and drives it; by itself the body only keeps its idle and
// walking clips in step with the follow component, aims, and runs the knock-back. See RoleBody for the clips.
#pragma once

#include <map>

#include "game/roles/action/RoleBody.h"

class RoleAction : public RoleBody {
public:
    static void Describe(Fields<RoleAction>& fields);

    // Each is added to the object when it has none.
    Ref<RoleProperty> Property();
    Ref<GWeaponBase> WeaponBase();

    bool HasGun() const { return bool(weaponBase); }
    void SetShootTarget(Ref<RoleProperty> target) { shootTarget = target; }
    const std::string& CurrentAnimaType() const { return m_AnimaType; }
    void SetCurrentAnimaType(std::string_view type) { m_AnimaType = type; }

    // True when the role already faced that way.
    virtual bool SetDirByPos(Vector3 pos, RoleDirectionType type);
    void SetDirByPos(Vector3 pos) override;
    void AnimationUpdate() override;

    // Swaps in the clip of the current state and facing, at frame `index` (-1 for the current one).
    void ChangeSprite(int index);
    void PlayRewindAnimationByName(std::string_view name, int count, AnimaCall call = {});
    void PlayLimitPingPongAnimation(std::string_view name, int count, int min, int max, AnimaCall call = {});
    void SetCurrentFrameIndex(int index);

    // Shoots the held gun at `shootTarget`.
    void AttackTargetCast(const std::string& castTag);
    void AttackTip(Vector3 pos);
    virtual void SetWeapon(Ref<GWeaponBase> weapon);
    virtual void StopShoot();
    virtual void ResumeShoot() {}
    virtual void ReloadGun() {}

    // Lowers `moveSpeed` and the speed of new clips by the share `value`. Slowings of one id do not stack.
    void SlowDown(float sec, float value, const std::string& id);

    void DiedAction() override;
    virtual void DiedAnimaPlay() { PlayDeathClip(); }

    Ref<RoleProperty> attackObj;  // The role to face while idling or walking.
    Ref<RoleProperty> shootTarget;
    bool autoWalkAnima = true;
    RoleDirectionType roleDirectionType = RoleDirectionType::DIR_6;

protected:
    void OnFrame() override;
    void OnDisable() override;

    void StepKnockBack();
    // The knock-back, and then what is left of it added to the position once more: a frame's worth at 60 frames a
    // second, which some robots' light bodies take on top.
    void StepKnockBackAndDrift();

    Ref<RoleProperty> property;
    Ref<GWeaponBase> weaponBase;

private:
    void EndSlowDown(const std::string& id);

    std::map<std::string, Slowing> slowings;
};
