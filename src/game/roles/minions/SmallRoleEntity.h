// The base of minions: small pooled roles that act for an owner. A spawner sets the owner, the attack tag and the
// minion's own tag, and starts it with BeFoundTarget. From then on a wall kills it, and a target gets touched.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/roles/motion/GMotionCom.h"

class SmallRoleEntity : public GameEntityBase, public IRoleActionListen {
public:
    static void Describe(Fields<SmallRoleEntity>& fields);

    // Each is added to the object when it has none.
    Ref<GFrameAnimaController> FrameAnimaController();
    Ref<GMotionCom> MotionCom();
    Ref<SpriteRenderer> MRender();

    Vector2 StartMoveDir() const { return startMoveDir; }
    void SetStartMoveDir(Vector2 dir) { startMoveDir = dir; }

    void Clean() override;

    void BeFoundTarget() override;
    void Die() override;
    void Hitted(HitInfoStu) override {}
    void Thrust(Vector2) override {}
    void SlowDown(float, float, const std::string&) override {}
    void SetAttackTag(const std::string& tag) override { attackTag = tag; }
    RoleSkinType GetRoleSkinType() override { return RoleSkinType::FLESH; }
    Ref<SceneObject> GetRoleGameObj() override { return GetSceneObject(); }
    Ref<Transform> GetAttackTarget() override { return {}; }

    void Damage(HitInfoStu) override { NotImplemented("SmallRoleEntity::Damage"); }
    void DropGun(Ref<GWeaponBase>) override { NotImplemented("SmallRoleEntity::DropGun"); }
    void BeenCollider(Ref<SceneObject>) override { NotImplemented("SmallRoleEntity::BeenCollider"); }
    void GainProthesis(Ref<GProsthesisAbs>) override { NotImplemented("SmallRoleEntity::GainProthesis"); }
    void SetAttackRoleTarget(Ref<RoleProperty>) override { NotImplemented("SmallRoleEntity::SetAttackRoleTarget"); }
    void ChangeRoleColor(Color) override { NotImplemented("SmallRoleEntity::ChangeRoleColor"); }
    void HideRole() override { NotImplemented("SmallRoleEntity::HideRole"); }
    void ShowRole() override { NotImplemented("SmallRoleEntity::ShowRole"); }
    void SetAngerLevel(AngerLevel) override { NotImplemented("SmallRoleEntity::SetAngerLevel"); }
    Vector3 GetRoleCenterWorldPos() override { NotImplemented("SmallRoleEntity::GetRoleCenterWorldPos"); }
    int GetRoleID() override { NotImplemented("SmallRoleEntity::GetRoleID"); }
    Ref<Transform> GetLineTargetTransform() override { NotImplemented("SmallRoleEntity::GetLineTargetTransform"); }
    RoleState GetRoleState() override { NotImplemented("SmallRoleEntity::GetRoleState"); }
    Ref<RolePackage> GetRolePackage() override { NotImplemented("SmallRoleEntity::GetRolePackage"); }
    Ref<RoleProperty> GetRoleProperty() override { NotImplemented("SmallRoleEntity::GetRoleProperty"); }

    void HitAnalyzeUpdate();
    static Ref<SceneObject> FindNearestEnemyByCol(const std::string& castTag, Vector3 position, float radius);
    std::vector<Ref<Transform>> GetAllHitObjects(float radius, const std::string& tag) const;

protected:
    void OnFrame() override;
    virtual void TouchTargetAttack(Ref<Transform> /*target*/) {}

    // Hits an enemy or the player for the damage of its side; any other role is spared.
    void HitBySide(Ref<IRoleActionListen> role, RoleTypeEnum side, float enemyDamage, float playerDamage);
    void SetRenderScaleX(float x);

    float hitRadius = 0;
    bool addSmallRole = true;  // While it lives, the other side's bullets find it in SmallRoleContainer.
    std::string attackTag;
    bool alive = false;
    bool hitAnalyze = true;
    Vector2 startMoveDir{};

private:
    void LeavePlay();

    Ref<GFrameAnimaController> frameAnimaController;
    Ref<GMotionCom> motionCom;
    Ref<SpriteRenderer> mRender;
};
