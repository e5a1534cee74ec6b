// What weapons, bullets, skills, items and spawners may ask of any role. A role answers an operation that it does not
// support with NotImplemented.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/roles/HitInfoStu.h"
#include "game/roles/NotImplemented.h"

class GProsthesisAbs;
class GWeaponBase;
class RolePackage;

class IRoleActionListen {
public:
    virtual ~IRoleActionListen() = default;

    // A hit arrives, and meets the role's invulnerability and dodges first.
    virtual void Hitted(HitInfoStu hitInfo) = 0;
    // A hit past those gates: shields, heart loss, death.
    virtual void Damage(HitInfoStu hitInfo) = 0;
    virtual void Die() = 0;
    // Adds a knock-back impulse.
    virtual void Thrust(Vector2 value) = 0;
    // The gun tells its holder that it is gone.
    virtual void DropGun(Ref<GWeaponBase> weapon) = 0;
    // Slows by the fraction `value`. Slowings of one id do not stack.
    virtual void SlowDown(float sec, float value, const std::string& id) = 0;
    virtual void BeenCollider(Ref<SceneObject> obj) = 0;
    // The role takes the item and wears it.
    virtual void GainProthesis(Ref<GProsthesisAbs> pro) = 0;
    virtual void SetAttackRoleTarget(Ref<RoleProperty> obj) = 0;
    virtual void ChangeRoleColor(Color color) = 0;
    virtual void HideRole() = 0;
    virtual void ShowRole() = 0;
    // The role has a target, and starts its attack.
    virtual void BeFoundTarget() = 0;
    virtual void SetAngerLevel(AngerLevel level) = 0;
    // The tag of the objects that the role attacks.
    virtual void SetAttackTag(const std::string& tag) = 0;

    virtual Vector3 GetRoleCenterWorldPos() = 0;
    virtual int GetRoleID() = 0;
    virtual RoleSkinType GetRoleSkinType() = 0;
    // What a line attack attaches to, if anything.
    virtual Ref<Transform> GetLineTargetTransform() = 0;
    virtual RoleState GetRoleState() = 0;
    virtual Ref<SceneObject> GetRoleGameObj() = 0;
    virtual Ref<RolePackage> GetRolePackage() = 0;
    virtual Ref<RoleProperty> GetRoleProperty() = 0;
    virtual Ref<Transform> GetAttackTarget() = 0;
};
