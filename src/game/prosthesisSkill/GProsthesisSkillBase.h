// The base of the player's active skills. The number of fitted copies gives the level, and whether it can be cast.
#pragma once

#include <functional>

#include "game/roles/GameEntityBase.h"

class GWeaponBase;
class PlayerRoleProperty;
class RolePackage;

class GProsthesisSkillBase : public GameEntityBase {
public:
    static void Describe(Fields<GProsthesisSkillBase>& fields);

    int ProsthesisSkillCount() const { return prosthesisSkillCount; }
    void SetProsthesisSkillCount(int value) { prosthesisSkillCount = std::max(value, 0); }
    int SkillLevelDelta() const { return skillLevelDelta; }
    void SetSkillLevelDelta(int value) { skillLevelDelta = std::max(value, 0); }
    int SkillCountMax() const { return skillCountMax; }
    float CoolingSec() const { return coolingSec; }
    void SetCoolingSec(float value) { coolingSec = std::max(value, 0.0f); }
    float CoolingSecLimit() const { return coolingSecLimit; }
    void SetCoolingSecLimit(float value) { coolingSecLimit = std::max(value, 0.0f); }
    bool IsTiming() const { return isTiming; }
    void SetIsTiming(bool value) { isTiming = value; }

    // From 0 to 3.
    int SkillLevel() const;
    bool IsComplete() const { return prosthesisSkillCount > 1; }
    int SkillEffectCount() const { return std::max(prosthesisSkillCount - skillLevelDelta, 0); }

    virtual void FitUpToBody(int count) { prosthesisSkillCount += count; }
    virtual bool CanMagic() const { return SkillLevel() > 0; }
    virtual bool SkillCanTrigger() const { return touchEnable && IsComplete(); }

    // A skill registers its hub handlers here, and RemoveFromBody drops them.
    virtual void SetUpToBody() {}
    virtual void RemoveFromBody() { ClearMsg(); }
    void ClearMsg();
    // The manager's way in: each runs its step only if the skill is not already set up, or taken off.
    void SetUpOnce();
    void RemoveOnce();

    virtual void SetRolePackage(Ref<RolePackage> package) { rolePackage = package; }
    virtual void SetRoleProperty(Ref<RoleProperty> property) { rolePro = property; }
    virtual void WeaponInit(Ref<GWeaponBase>) {}
    virtual void WeaponRemove(Ref<GWeaponBase>) {}
    virtual void RolePropertyInit(Ref<PlayerRoleProperty> property);
    virtual void RolePropertyRemove(Ref<PlayerRoleProperty>) {}

    // Switch the skill's look on and off.
    virtual void MagicStart() {}
    virtual void MagicOver() {}
    // For casts that may overlap: the look comes on with the first and goes with the last.
    void HoldLook();
    void ReleaseLook();

    // Casts the skill: a sound, then ProsthesisSkillHandle.
    void SkillTrigger();
    virtual void ProsthesisSkillHandle() {}
    virtual void SkillCoolDown() {}
    virtual void SkillIsReady() {}

    // Winds the running cool-down back by that share of its length; a negative share advances it.
    void ChangeSkillCoolTime(float rat);

    // Plays one clip on a copy of `effect` at the wearer's centre.
    void CreateEffectToRolePos(Ref<SceneObject> effect, const std::string& animaType, std::function<void()> call);

    std::string ID;  // Keys the texts "skill_<ID>_name" and "skill_<ID>_des".

protected:
    void OnFirstFrame() override { coolingSec = coolingSecLimit; }

    int prosthesisSkillCount = 0;
    int skillLevelDelta = 2;  // Copies to a level.
    int skillCountMax = 6;
    float coolingSec = 0;
    float coolingSecLimit = 0;
    bool isTiming = false;
    bool touchEnable = true;
    Ref<RoleProperty> rolePro;
    Ref<RolePackage> rolePackage;
    bool effecting = false;  // A lasting effect is running.

private:
    bool setUp = false;
    int looksHeld = 0;
};
