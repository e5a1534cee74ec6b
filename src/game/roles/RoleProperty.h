// A role's numbers and flags, and the type by which roles refer to each other. The setters keep a value within its
// limits; the public fields are for templates, tables and items that need the raw value.
#pragma once

#include "engine/scene/Transform.h"
#include "game/core/GEnumCollections.h"

class Material;
class SpriteRenderer;

class RoleProperty : public Component {
public:
    static void Describe(Fields<RoleProperty>& fields);

    const std::string& RoleName() const { return roleName; }
    RoleTypeEnum RoleType() const { return roleType; }
    void SetRoleType(RoleTypeEnum value) { roleType = value; }
    RoleSkinType SkinType() const { return skinType; }
    void SetSkinType(RoleSkinType value) { skinType = value; }
    RolePowerType PowerType() const { return powerType; }
    void SetPowerType(RolePowerType value) { powerType = value; }

    Ref<Transform> RoleCenterTarget() const { return roleCenterTarget; }
    void SetRoleCenterTarget(Ref<Transform> target) { roleCenterTarget = target; }
    Vector3 RoleCenterPos() const { return roleCenterTarget ? roleCenterTarget->Position() : Vector3(0); }
    Vector3 RoleWorldPos() const { return GetTransform()->Position(); }
    void SetRoleWorldPos(Vector3 value) { GetTransform()->SetPosition(value); }

    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float value) { moveSpeed = std::max(0.0f, value); }
    float MoveSpeedRate() const { return moveSpeedRate; }
    void SetMoveSpeedRate(float value) { moveSpeedRate = Clamp01(value); }
    float Friction() const { return friction; }
    void SetFriction(float value) { friction = value; }

    virtual float Heart() const { return heartNum; }
    virtual void SetHeart(float value) { heartNum = std::max(0.0f, std::min(value, heartNumMax)); }
    float HeartMax() const { return heartNumMax; }
    void SetHeartMax(float value) { heartNumMax = std::clamp(value, 1.0f, mostHearts); }
    int HeartInt() const;
    float HurtNum() const { return heartNumMax - heartNum; }
    bool IsDead() const { return heartNum <= 0; }
    bool Alive() const { return heartNum > 0; }
    float GameLife() const { return gameLife; }
    void SetGameLife(float value) { gameLife = std::max(0.0f, value); }
    // Trades a life for one heart, unless it is the last.
    bool SpendSpareLife();

    int ShieldNum() const { return shieldNum; }
    void SetShieldNum(int value) { shieldNum = std::max(0, value); }
    int BoomShield() const { return boomShield; }
    void SetBoomShield(int value) { boomShield = value; }

    int BruisingRevertHeartPercent() const { return std::clamp(bruisingRevertHeartPercent, 0, bestPerMille); }
    void SetBruisingRevertHeartPercent(int value) { bruisingRevertHeartPercent = value; }
    int CreateSheildPercent() const { return std::clamp(createSheildPercent, 0, bestPerMille); }
    void SetCreateSheildPercent(int value) { createSheildPercent = value; }

    float HurtDeltaNum() const { return hurtDeltaNum; }
    void SetHurtDeltaNum(float value) { hurtDeltaNum = value; }
    float HurtGodTime() const { return hurtGodTime; }
    void SetHurtGodTime(float value) { hurtGodTime = value; }
    bool HurtGodMode() const { return hurtGodMode; }
    void SetHurtGodMode(bool value) { hurtGodMode = value; }
    bool ReboundBullet() const { return reboundBullet; }
    void SetReboundBullet(bool value) { reboundBullet = value; }
    bool UnScaleTime() const { return unScaleTime; }
    void SetUnScaleTime(bool value) { unScaleTime = value; }
    bool Visible() const { return visible; }
    void SetVisible(bool value) { visible = value; }

    // The sprite on the child "renderer", if there is one.
    Ref<SpriteRenderer> BodySprite() const;

    // Living and in sight: worth aiming at or following.
    bool Targetable() const { return Alive() && visible; }

    // Any role answers these, but only the player's or the enemies' templates set them.
    virtual int EnemyDiedRevertHeartPercent() const { return enemyDiedRevertHeartPercent; }
    virtual void SetEnemyDiedRevertHeartPercent(int value) { enemyDiedRevertHeartPercent = value; }
    virtual bool GodMode() const { return godMode; }
    virtual void SetGodMode(bool value) { godMode = value; }
    // God mode that several things give at once, each for its own time: it lasts until the last of them lets go, and
    // then returns to what it was before the first.
    void HoldGodMode();
    void ReleaseGodMode();
    virtual float PatrolMoveSpeed() const { return patrolMoveSpeed; }
    virtual void SetPatrolMoveSpeed(float value) { patrolMoveSpeed = value; }
    virtual bool RollJump() const { return rollJump; }
    virtual void SetRollJump(bool value) { rollJump = value; }
    virtual bool RollChargeJump() const { return rollChargeJump; }
    virtual void SetRollChargeJump(bool value) { rollChargeJump = value; }
    virtual RoleDependRelEnum DependRel() const { return dependRel; }
    virtual void SetDependRel(RoleDependRelEnum value) { dependRel = value; }
    virtual Ref<Material> RenderMat() const;

    std::string roleName;  // Keys the role table, the nicknames and the kill counts.
    RoleTypeEnum roleType = RoleTypeEnum::ENEMY;
    RoleSkinType skinType = RoleSkinType::FLESH;
    Ref<Transform> roleCenterTarget;  // The point that aims, homing and chains use.
    float heartNum = 0;
    float heartNumMax = 0;
    float moveSpeed = 10;                // Tenths of a unit a second.
    float friction = 0.1f;               // How much of a knock-back fades in a second.
    int bruisingRevertHeartPercent = 0;  // Per mille that a hit does no harm.
    float hurtDeltaNum = 1;
    int shieldNum = 0;
    bool reboundBullet = false;
    bool hurtGodMode = false;  // The invulnerable time after a hit is running.
    float hurtGodTime = 0;
    float gameLife = 1;
    int createSheildPercent = 0;  // Per mille that a hit raises a shield.
    RolePowerType powerType = RolePowerType::NORMAL;
    bool visible = true;
    int boomShield = 0;  // Shields that items grant, spent first.
    float moveSpeedRate = 1;
    bool unScaleTime = false;
    Vector2 barrierBox{};

protected:
    Ref<Material> BodyMaterial() const;

    int enemyDiedRevertHeartPercent = 0;  // Per mille that an enemy's death heals a heart.
    bool godMode = false;
    int godModeHolds = 0;
    bool godModeBeforeHolds = false;
    float patrolMoveSpeed = 0;
    bool rollJump = false;  // The dash is allowed.
    bool rollChargeJump = false;
    RoleDependRelEnum dependRel = RoleDependRelEnum::MAIN;

private:
    static constexpr float mostHearts = 0x1p31f;
    static constexpr int bestPerMille = 800;
};
