// The part of a bullet that can be shot down: a child with a tag and a collider, which passes for a role and kills its
// bullet when it is hit. NM11BulletRole is the same, but proof against fire.
#pragma once

#include "engine/scene/Component.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/NotImplemented.h"

// Implementing IRoleActionListen lets attackers that look for that component on what they hit
// treat this child like a role. Hitted is the one way to affect the bullet; pushes and slowing are
// accepted without effect, and the remaining actions are refused.
class BulletRoleEntity : public Component, public IRoleActionListen {
public:
    void Hitted(HitInfoStu hitInfo) override;
    void Thrust(Vector2) override {}
    // Empty rather than refused, because an ailment slows its target before it starts the hits,
    // and a refusal would break off that sequence.
    void SlowDown(float, float, const std::string&) override {}
    RoleSkinType GetRoleSkinType() override { return RoleSkinType::GHOST; }
    // Gives this child itself, not the bullet above it.
    Ref<SceneObject> GetRoleGameObj() override { return GetSceneObject(); }

    // Harm has to come through Hitted; neither this nor Die passes anything on to the bullet.
    void Damage(HitInfoStu) override { Refuse("Damage"); }
    void Die() override { Refuse("Die"); }
    void DropGun(Ref<GWeaponBase>) override { Refuse("DropGun"); }
    void BeenCollider(Ref<SceneObject>) override { Refuse("BeenCollider"); }
    void GainProthesis(Ref<GProsthesisAbs>) override { Refuse("GainProthesis"); }
    void SetAttackRoleTarget(Ref<RoleProperty>) override { Refuse("SetAttackRoleTarget"); }
    void ChangeRoleColor(Color) override { Refuse("ChangeRoleColor"); }
    void HideRole() override { Refuse("HideRole"); }
    void ShowRole() override { Refuse("ShowRole"); }
    void BeFoundTarget() override { Refuse("BeFoundTarget"); }
    void SetAngerLevel(AngerLevel) override { Refuse("SetAngerLevel"); }
    void SetAttackTag(const std::string&) override { Refuse("SetAttackTag"); }
    Vector3 GetRoleCenterWorldPos() override { Refuse("GetRoleCenterWorldPos"); }
    int GetRoleID() override { Refuse("GetRoleID"); }
    Ref<Transform> GetLineTargetTransform() override { Refuse("GetLineTargetTransform"); }
    RoleState GetRoleState() override { Refuse("GetRoleState"); }
    Ref<RolePackage> GetRolePackage() override { Refuse("GetRolePackage"); }
    Ref<RoleProperty> GetRoleProperty() override { Refuse("GetRoleProperty"); }
    Ref<Transform> GetAttackTarget() override { Refuse("GetAttackTarget"); }

private:
    // Being noreturn, it lets the overrides above that promise a value end without a return
    // statement.
    [[noreturn]] static void Refuse(const std::string& operation) { NotImplemented("BulletRoleEntity::" + operation); }
};

// Only Hitted differs; the ignored and the refused actions are inherited.
class NM11BulletRole : public BulletRoleEntity {
public:
    void Hitted(HitInfoStu hitInfo) override;
};
