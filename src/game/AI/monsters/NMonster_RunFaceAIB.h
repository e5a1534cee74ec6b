// A stand-in for an enemy that is yet to be written: it answers hits, death and pushes by doing nothing and every
// other question of a role by failing. It is no role, so neither bullets nor spawners ever reach it.
#pragma once

#include "game/roles/HitInfoStu.h"
#include "game/roles/RolePackage.h"

class GFrameAnimaController;
class GMoveMotionCom;
class GProsthesisAbs;

class NMonster_RunFaceAIB : public Component {
public:
    static void Describe(Fields<NMonster_RunFaceAIB>& fields);

    Ref<GFrameAnimaController> AnimaCtr();
    Ref<GMoveMotionCom> MotionCom();

    void Hitted(HitInfoStu) {}
    void Die() {}
    void Thrust(Vector2) {}

    void Damage(HitInfoStu);
    void DropGun(Ref<GWeaponBase>);
    void SlowDown(float sec, float value, const std::string& id);
    void BeenCollider(Ref<SceneObject>);
    void GainProthesis(Ref<GProsthesisAbs>);
    void SetAttackRoleTarget(Ref<RoleProperty>);
    void ChangeRoleColor(Color);
    void HideRole();
    void ShowRole();
    void BeFoundTarget();
    void SetAngerLevel(AngerLevel);
    void SetAttackTag(const std::string&);
    Vector3 GetRoleCenterWorldPos();
    int GetRoleID();
    RoleSkinType GetRoleSkinType();
    Ref<Transform> GetLineTargetTransform();
    RoleState GetRoleState();
    Ref<SceneObject> GetRoleGameObj();
    Ref<RolePackage> GetRolePackage();
    Ref<RoleProperty> GetRoleProperty();

    float followPlayerStartSec = 0;

private:
    void OnEnable() override {}
    void OnFirstFrame() override {}

    Ref<GFrameAnimaController> animaCtr;
    Ref<GMoveMotionCom> motionCom;
};
