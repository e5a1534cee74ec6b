// How the player aims and shoots, takes hits, dies and comes back.
#include "engine/physics/Spring.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/player/GRaycastCollider.h"
#include "game/roles/player/RolePlayer.h"
#include "game/weapon/IndWeaponBase.h"

namespace {

// Seconds a chosen target is kept before AutoAim asks the probe again.
constexpr float autoAimSeconds = 1;
// Bounds, in seconds, on the invulnerable time after a hit: a property value of 0.4 still gives 1,
// and 25 gives 10.
constexpr float shortestGodTime = 1, longestGodTime = 10;
constexpr float hitVolume = 1.5f;
constexpr float blinkFadeSeconds = 0.2f;
// One blink is a fade out and a fade in of 0.2 seconds each, so a revival protects for 10 * 0.4 =
// 4 seconds.
constexpr int reviveBlinks = 10;

constexpr const char* chainLinkPath = "prefabs/bullet/Bullet_14P";
constexpr int chainLinks = 20;
constexpr float chainDrag = 1, chainGravity = 0.05f;
constexpr float chainSpringLength = 0.01f, chainSpringFrequency = 2;
constexpr float chainThrowSpeed = 10;

// Adds a further spring at every call, so one link can hang between two neighbours.
void JoinLinks(Body& link, Ref<Body> neighbour) {
    const Ref<Spring> spring = link.AddComponent<Spring>();
    spring->connectedBody = neighbour;
    spring->distance = chainSpringLength;
    spring->frequency = chainSpringFrequency;
}

}  // namespace

// ---- Aiming and shooting

void RolePlayer::Aim(Vector2 offset, AimMode mode) {
    // In the other modes Shoot turns the gun and the body, towards the chosen target.
    if (mode != AimMode::UnAuto) return;
    if (gWeaponeBase) AimGunAlong(offset);
    m_DirType = MousePosRoleAnima(offset);
}

// Needs a gun in hand, which both callers check. The gun takes a world point, so a gun at (3, 2)
// with an offset of (1, 0) is aimed at (4, 2).
void RolePlayer::AimGunAlong(Vector2 offset) {
    gWeaponeBase->RecieveTargetV3(gWeaponeBase->GetTransform()->Position() + Vector3(offset, 0));
}

// Keeps the target that Shoot fires at. Manual aim clears it, even one found by the same touch,
// and that makes Shoot follow the stick.
void RolePlayer::AutoAim(TouchPhase phase, AimMode mode) {
    if (phase == TouchPhase::Began) SeekAutoAimTarget();
    if (mode == AimMode::UnAuto) {
        autoShootTargetRole = nullptr;
        autoShootTime = 0;
        return;
    }
    autoShootTime += ConstDefine::GetDeltaTime();
    // A target that is missing or can no longer be targeted is replaced at once, without waiting
    // for the second to pass.
    if (autoShootTime > autoAimSeconds || !autoShootTargetRole || !autoShootTargetRole->Targetable()) {
        autoShootTime = 0;
        SeekAutoAimTarget();
    }
}

// When the probe finds no enemy, the target stays as it was.
void RolePlayer::SeekAutoAimTarget() {
    if (const Ref<Transform> enemy = raycastCollider->GetEnemyTarget()) {
        autoShootTargetRole = enemy->GetComponent<RoleProperty>();
    }
}

void RolePlayer::Shoot(Vector3 pos) {
    if (!canShoot || !gWeaponeBase) return;
    // With an empty clip the shot becomes a reload.
    if (gWeaponeBase->BulletClipCount() <= 0) return gWeaponeBase->ReloadGun();
    if (!autoShootTargetRole) {
        // Without a target `pos` is an offset, so the muzzle's position is added to make it a
        // world point.
        return gWeaponeBase->ShootCast(pos + gWeaponeBase->GetWeaponeFireWorldPos(), ConstDefine::EnemyTag);
    }
    const Vector3 target = autoShootTargetRole->RoleCenterPos();
    gWeaponeBase->RecieveTargetV3(target);
    // A Vector3 picks the overload that measures from the player to a world point. Aim passes a
    // Vector2, which is already a direction.
    m_DirType = MousePosRoleAnima(target);
    gWeaponeBase->ShootCast(target, ConstDefine::EnemyTag);
}

void RolePlayer::ShootBegin() {
    if (canShoot && gWeaponeBase) gWeaponeBase->ShootBegin();
}

void RolePlayer::ShootStop(Vector3 pos) {
    if (canShoot && gWeaponeBase) gWeaponeBase->ShootStop(pos, ConstDefine::EnemyTag);
}

// Does not ask canShoot, so a gun that is firing can still be stopped after shooting has been
// barred.
void RolePlayer::StopShoot() {
    if (gWeaponeBase) gWeaponeBase->StopShoot();
}

void RolePlayer::Reload() {
    if (gWeaponeBase && !gWeaponeBase->IsReloading()) gWeaponeBase->ReloadGun();
}

// All links are made first, because each inner link is then joined to the one before and the one
// after it.
void RolePlayer::createSuolian(Vector3 startPos) {
    std::vector<Ref<Body>> links;
    Ref<BulletBase> bullet;
    for (int index = 0; index < chainLinks; ++index) {
        const Ref<SceneObject> object = Util::CreateEntityByPath(chainLinkPath, startPos);
        if (!object) return;
        object->GetTransform()->SetLocalScale(Vector3(1));
        bullet = object->GetComponent<BulletBase>();
        bullet->SetWorldPosition(startPos);
        bullet->SetCastTag(ConstDefine::EnemyTag);
        links.push_back(object->AddComponent<Body>());
    }

    // Both ends are static, so springs and gravity move only the 18 links between them.
    links.front()->kind = links.back()->kind = BodyKind::Static;
    for (int index = 1; index < chainLinks - 1; ++index) {
        Body& link = *links[index];
        link.drag = chainDrag;
        link.gravityScale = chainGravity;
        JoinLinks(link, links[index - 1]);
        JoinLinks(link, links[index + 1]);
    }

    // `bullet` still holds the last link made, so the throw takes the far end of the chain, down
    // and to the left.
    bullet->adhereBarrier = true;
    bullet->Shoot(Normalized(Vector3(-1, -1, 0)), chainThrowSpeed, -1, 0);
}

// ---- Being hit

void RolePlayer::Hitted(HitInfoStu hitInfo) {
    if (reliving) return;
    if (hitInfo.hitType != HitType::HOLY) {
        const RoleProperty& property = *GetPlayerRoleProperty();
        if (property.HurtGodMode()) return;
        // Set before the damage is counted, so a hit that a shield takes also starts the
        // invulnerable time.
        SetRecovering(true);
        const float seconds = std::clamp(property.HurtGodTime(), shortestGodTime, longestGodTime);
        // Unscaled, so slow motion does not lengthen the protection.
        Tweens::DelayedCall(seconds, [this] { SetRecovering(false); }).Unscaled().BindTo(this);
    }
    Damage(hitInfo);
}

// The property's flag is what Hitted asks, and `recovering` is what the collider follows. Both
// change here so that they agree.
void RolePlayer::SetRecovering(bool value) {
    recovering = value;
    GetPlayerRoleProperty()->SetHurtGodMode(value);
    RefreshCollider();
}

void RolePlayer::Damage(HitInfoStu hitInfo) {
    const Ref<RoleProperty> property = GetPlayerRoleProperty();
    // The order matters: in god mode WardOff is not reached, so no shield is spent.
    if (!property->GodMode() && !WardOff()) LoseHeart(hitInfo);

    if (property->IsDead()) {
        if (property->SpendSpareLife()) {
            Log::Info("GameLife");
        } else if (roleState != RoleState::DEAD) {
            // Comes before the message, so a listener that answers with Relive is not undone by a
            // late Die.
            Die();
            Msg::RoleDie.Send(property, hitInfo.attackEntity, hitInfo.enemyRole);
        }
    }

    // Reached whatever became of the hit, so a warded-off bullet can rebound as well. The rebound
    // is then cast at enemies.
    const Ref<BulletBase> bullet = hitInfo.attackEntity.As<BulletBase>();
    if (!bullet || !property->ReboundBullet()) return;
    if (const Ref<BulletBase> rebound = bullet->ReboundBullet()) rebound->SetCastTag(ConstDefine::EnemyTag);
}

// True when a shield or luck takes the hit.
bool RolePlayer::WardOff() {
    // One hit costs one point from one store, BoomShield first. With 1 BoomShield and 2 ShieldNum,
    // the first hit leaves 0 and 2, the next 0 and 1. The roll is made only when both are used up.
    const Ref<RoleProperty> property = GetPlayerRoleProperty();
    const auto* message = &Msg::ShieldNumMinus;
    if (property->BoomShield() >= 1) {
        property->SetBoomShield(property->BoomShield() - 1);
    } else if (property->ShieldNum() >= 1) {
        property->SetShieldNum(property->ShieldNum() - 1);
    } else if (Util::Roll1000Percent(property->BruisingRevertHeartPercent())) {
        Log::Info("no hit");
        message = &Msg::BruisingRevertHeartPercent;
    } else {
        return false;
    }
    message->Send(property);
    return true;
}

void RolePlayer::LoseHeart(const HitInfoStu& hitInfo) {
    const Ref<RoleProperty> property = GetPlayerRoleProperty();
    // Such a hit leaves one heart, and takes the last one: from 6 hearts the first brings 1, the
    // second 0. Without an attacking entity it counts as plain damage.
    if (hitInfo.attackEntity && hitInfo.damageType == BulletDamageType::SLAY) {
        property->SetHeart(property->Heart() == 1 ? 0 : 1);
    } else {
        // Rounded up, so a damage of 0.2 costs a whole heart and 1.5 costs two.
        property->SetHeart(property->Heart() - std::ceil(hitInfo.damage));
    }
    AudioMgr::PlayOneShoot("playerHit", hitVolume);
    // Sent after the change, so listeners read the new heart count.
    Msg::RoleHitted.Send(hitInfo, property);
}

void RolePlayer::Die() {
    SetActive(false);
    roleState = RoleState::DEAD;
}

void RolePlayer::Relive() {
    // Raised before the object is active again, so no hit gets in between. The end of the blinking
    // lowers it.
    reliving = true;
    roleState = RoleState::IDLE;
    SetActive(true);
    // The timer that would have ended a slow stopped at death.
    GetPlayerRoleProperty()->SetMoveSpeedRate(1);

    const Ref<SpriteRenderer> sprite = GetPlayerRoleProperty()->BodySprite();
    const std::string blinkId = GTransformExtensions::HashName(this, "relive");
    // An older blink would reach its end first and lower `reliving` too early. It has to go before
    // the new one takes the same id.
    Tweens::Kill(blinkId);
    Tweens::Sequence()
        .Append(sprite->TweenFade(0, blinkFadeSeconds).SetEase(Ease::Linear))
        .Append(sprite->TweenFade(1, blinkFadeSeconds).SetEase(Ease::Linear))
        .SetLoops(reviveBlinks)
        .SetTarget(GetTransform())
        .SetId(blinkId)
        .OnComplete([this] { reliving = false; });
}
