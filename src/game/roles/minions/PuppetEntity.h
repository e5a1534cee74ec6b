// A damage dummy with lives. It answers to the names of the role interface without being a role.
#pragma once

#include "game/roles/IRoleActionListen.h"

class BulletBase;

// It does not derive from IRoleActionListen, so code that looks for that interface, such as
// SingleEffectEntity::Hit, does not reach this Hitted.
class PuppetEntity : public Component {
public:
    Ref<RoleProperty> Property();

    // The bullet is ignored; only the damage counts.
    void Hitted(float damage, Ref<BulletBase> bullet);
    void Die() { GetSceneObject()->Destroy(); }
    // The id of the transform stands in for a role id.
    int GetRoleID() const { return GetTransform()->Id(); }
    RoleSkinType GetRoleSkinType() { return Property()->SkinType(); }

    // These five accept the call and do nothing, so a puppet cannot be pushed, slowed or armed.
    void BeenCollider(Ref<SceneObject>) {}
    void DropGun(Ref<GWeaponBase>) {}
    void GainProthesis(Ref<GProsthesisAbs>) {}
    void SlowDown(float, float, const std::string&) {}
    void Thrust(Vector2) {}

    // From here on a call ends in NotImplemented. Those with a result have no return statement, so
    // they rely on NotImplemented not returning.
    void BeFoundTarget() { NotImplemented("PuppetEntity::BeFoundTarget"); }
    void ChangeRoleColor(Color) { NotImplemented("PuppetEntity::ChangeRoleColor"); }
    Ref<Transform> GetLineTargetTransform() { NotImplemented("PuppetEntity::GetLineTargetTransform"); }
    Vector3 GetRoleCenterWorldPos() { NotImplemented("PuppetEntity::GetRoleCenterWorldPos"); }
    Ref<SceneObject> GetRoleGameObj() { NotImplemented("PuppetEntity::GetRoleGameObj"); }
    RoleState GetRoleState() { NotImplemented("PuppetEntity::GetRoleState"); }
    void HideRole() { NotImplemented("PuppetEntity::HideRole"); }
    void SetAttackRoleTarget(Ref<Transform>) { NotImplemented("PuppetEntity::SetAttackRoleTarget"); }
    void ShowRole() { NotImplemented("PuppetEntity::ShowRole"); }

private:
    Ref<RoleProperty> roleProperty;
};
