/*
 * Answers hits, lost shields and deaths with bonuses for the wearer or effects on bullets.
 * Handlers first make sure that the message concerns the wearer, then change stats through
 * ledgers, so that each change can be taken back exactly. Effects that last a while run as
 * routines or tweens, and removal from the body also ends what a routine would have ended. The
 * timed boosts share a base class: a handler fills the ledgers, then calls StartBoost, and
 * EndBoost empties them again.
 */
#include "game/prosthesis/scripted/HitAnswerItems.h"

#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/RoleSheild_1.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Prosthesis_1);
REGISTER_COMPONENT(Prosthesis_3);
REGISTER_COMPONENT(Prosthesis_17);
REGISTER_COMPONENT(Prosthesis_25);
REGISTER_COMPONENT(Prosthesis_131);
REGISTER_COMPONENT(Prosthesis_136);
REGISTER_COMPONENT(Prosthesis_134);
REGISTER_COMPONENT(Prosthesis_135);

namespace {

// ---- Prosthesis_3
constexpr int shieldChanceRaise = 1000;  // Per mille, above the best chance that a role may have.
constexpr float shieldEffectDepth = -0.99f;
constexpr float shieldEffectSeconds = 8;

// ---- Prosthesis_17
constexpr float attackerMemorySeconds = 6;
constexpr float healHearts = 1;

// ---- Prosthesis_25
constexpr float flashSeconds = 0.1f;
constexpr float bulletStopSeconds = 0.6f;
constexpr float bulletWaitSeconds = 5;
constexpr float bulletRecoverSeconds = 2;

// ---- Prosthesis_131
constexpr float enemyBoostSpeed = 4;
constexpr float enemyBoostIntervalShare = 0.5f;  // Of the interval that the gun has.
constexpr float enemyBoostSeconds = 6;
constexpr float playerBoostIntervalShare = 0.5f;  // Of the base interval.
constexpr float playerBoostSeconds = 10;

// ---- Prosthesis_136
constexpr float rageSpeedShare = 0.5f;  // Of the role row's speed.
constexpr float rageDamageShare = 1;    // Of the base damage.
constexpr float rageIntervalShare = 0.5f;
constexpr float rageSeconds = 10;

std::optional<HitInfoStu> HitOf(const Payload& msg) {
    return msg[0].As<HitInfoStu>();
}

}  // namespace

// ---- Prosthesis_1

bool Prosthesis_1::Leads() const {
    // True only for the copy that the package returns for this ID, so that one copy at a time
    // carries the bonus.
    return rolePackage && rolePackage->GetEquipProsthesisByID(ID).Id() == Id();
}

void Prosthesis_1::SetUpToBody() {
    if (!HasWearer()) return;
    roleHurtNumPre = rolePro->HurtNum();
    roleHurtNumPreMax = rolePro->HeartMax();
    ScriptedItem::SetUpToBody();
    // Every copy listens, so that the next one can carry on when the first comes off.
    Listen(Msg::RoleHitted, &Prosthesis_1::OnHeartsChanged);
    Listen(Msg::RoleHeartReturn, &Prosthesis_1::OnHeartsChanged);
}

void Prosthesis_1::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    if (!rolePackage) return;
    // Hands the bonus on after the base removal: the copy now found under this ID rebuilds its
    // share at once, without waiting for the next hit.
    if (const auto next = rolePackage->GetEquipProsthesisByID(ID).As<Prosthesis_1>()) next->Refresh();
}

void Prosthesis_1::WeaponInit(Ref<GWeaponBase> gun) {
    if (!HasWearer() || !Leads()) return;
    const auto* record = RecordOf(gun);
    roleHurtNumPre = rolePro->HurtNum();
    roleHurtNumPreMax = rolePro->HeartMax();
    // A heart maximum of zero would otherwise be the divisor below.
    if (!record || roleHurtNumPreMax <= 0) return;
    // With 2 of 6 hearts lost, a gun of base damage 9 gains 9 * 2 / 6 = 3. A negative loss counts
    // as none, so the bonus never lowers the damage.
    gunChanges.Add(gun, &GunStats::damage, record->damage * std::max(roleHurtNumPre, 0.0f) / roleHurtNumPreMax);
}

void Prosthesis_1::Refresh() {
    // The old bonus goes first; otherwise each hit or healed heart would add another share on top.
    gunChanges.TakeBack();
    for (const auto& gun : rolePackage->Weapons()) WeaponInit(gun);
}

void Prosthesis_1::OnHeartsChanged(const Payload& msg) {
    // "RoleHitted" names the role second, "RoleHeartReturn" first.
    const auto role =
        msg[1].AsObject<RoleProperty>() ? msg[1].AsObject<RoleProperty>() : msg[0].AsObject<RoleProperty>();
    if (IsWearer(role) && Leads()) Refresh();
}

// ---- Prosthesis_3

void Prosthesis_3::SetUpToBody() {
    if (rolePackage) {
        ScriptedItem::SetUpToBody();
        if (FirstCopy()) {
            Listen(Msg::RoleHitted, &Prosthesis_3::OnHitted);
            Listen(Msg::ShieldNumMinus, &Prosthesis_3::OnShieldLost);
        }
    }
    // Unlike the two above, this is registered for each copy; one that shows no bubble has nothing
    // to recycle.
    Listen(Msg::RoleDisappear, &Prosthesis_3::OnDisappear);
}

void Prosthesis_3::RolePropertyInit(Ref<RoleProperty> pro) {
    // On the plain field, so that each copy takes back exactly its own raise.
    if (pro) roleChanges.Add(pro, &RoleProperty::createSheildPercent, shieldChanceRaise);
}

void Prosthesis_3::OnHitted(const Payload& msg) {
    const auto role = msg[1].AsObject<RoleProperty>();
    // A hit that took the last heart earns no shield.
    if (HitOf(msg) && IsWearer(role) && role->HeartInt() > 0) PlayerRoleHitted(role);
}

void Prosthesis_3::PlayerRoleHitted(Ref<RoleProperty> pro) {
    // A role that still has a shield gets no other, so this item raises the number only from zero.
    if (!pro || !Util::Roll1000Percent(pro->CreateSheildPercent()) || pro->ShieldNum() > 0) return;
    // The shield is given before the bubble is fetched, so it counts even when the pool returns
    // nothing. The 8 seconds below are the bubble's only; nothing here takes the shield away when
    // they end.
    pro->SetShieldNum(pro->ShieldNum() + 1);
    const Ref<SceneObject> made = ObjPool::Dequeue(RoleSheild_1::pool);
    if (!made) return;
    // The parent does more than move the bubble along: RecycleEffect later uses it to tell whether
    // the bubble is still this wearer's.
    made->GetTransform()->SetParent(pro->GetTransform());
    effect = made->GetComponent<RoleSheild_1>();
    if (effect) effect->Create(Util::SetPosZ(pro->RoleCenterPos(), shieldEffectDepth), shieldEffectSeconds);
}

void Prosthesis_3::OnShieldLost(const Payload& msg) {
    const auto role = msg[0].AsObject<RoleProperty>();
    if (IsWearer(role) && role->ShieldNum() <= 0) RecycleEffect();
}

void Prosthesis_3::OnDisappear(const Payload& msg) {
    if (IsWearer(msg[0].AsObject<RoleProperty>())) RecycleEffect();
}

void Prosthesis_3::RecycleEffect() {
    // The field is emptied first, so a second message, such as a disappearance after the last
    // shield is lost, finds nothing to recycle.
    const Ref<RoleSheild_1> shown = std::exchange(effect, nullptr);
    // A bubble that burst by itself has gone back to its pool, and may be somebody else's by now.
    if (!shown || !shown->ActiveInHierarchy() || !rolePro || shown->GetTransform()->Parent() != rolePro->GetTransform())
        return;
    shown->Destroy();
}

// ---- Prosthesis_17

void Prosthesis_17::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::RoleHitted, &Prosthesis_17::OnHitted);
    // A player wearer is healed when a remembered enemy dies. An enemy wearer needs no death:
    // OnHitted heals it as soon as a remembered player is hit.
    if (OnPlayer()) Listen(Msg::RoleDie, &Prosthesis_17::OnDie);
}

void Prosthesis_17::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    enemies.clear();  // Their timers ended with the removal.
}

void Prosthesis_17::OnHitted(const Payload& msg) {
    const auto hit = HitOf(msg);
    const auto role = msg[1].AsObject<RoleProperty>();
    if (!hit || !role) return;
    if (IsWearer(role) && hit->attackEntity && hit->attackEntity->Owner()) {
        // Repeated hits by one attacker make repeated entries, each with its own 6 second timer,
        // so a later hit keeps the attacker remembered after the first entry has gone.
        enemies.push_back(hit->attackEntity->Owner());
        StartRoutine(Forget(hit->attackEntity->Owner()));
    }
    if (OnEnemy() && role->RoleType() == RoleTypeEnum::PLAYER) HealOn(role);
}

void Prosthesis_17::OnDie(const Payload& msg) {
    const auto role = msg[0].AsObject<RoleProperty>();
    // Only a death that comes with a bullet counts; the bullet's owner is not checked.
    if (role && msg[1].AsObject<BulletBase>() && role->RoleType() == RoleTypeEnum::ENEMY) HealOn(role);
}

Routine Prosthesis_17::Forget(Ref<RoleProperty> attacker) {
    co_await HeldSeconds(attackerMemorySeconds);
    // Takes off one entry at most. There may be none left, since HealOn removes all of an
    // attacker's entries at once.
    if (const auto entry = std::ranges::find(enemies, attacker); entry != enemies.end()) enemies.erase(entry);
}

void Prosthesis_17::HealOn(Ref<RoleProperty> role) {
    // The erase is both test and payment: zero removed means that the role was not remembered, and
    // three entries removed still heal only one heart.
    if (!rolePro || std::erase(enemies, role) == 0) return;
    rolePro->SetHeart(rolePro->Heart() + healHearts);
}

// ---- Prosthesis_25

void Prosthesis_25::Describe(Fields<Prosthesis_25>& fields) {
    fields.Inherit<ScriptedItem>().Add("effectTrans", &Prosthesis_25::effectTrans);
}

void Prosthesis_25::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::ShieldNumMinus, &Prosthesis_25::OnShieldLost);
    Listen(Msg::BulletColliderEffect, &Prosthesis_25::OnBulletInEffect);
}

void Prosthesis_25::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    EndFlash();
}

void Prosthesis_25::SetVisible(bool value) {
    ScriptedItem::SetVisible(value);
    // Keeps the field dark when the item is shown or hidden. A field that is flashing has been
    // detached, so its parent differs and it is left alone.
    if (effectTrans && effectTrans->Parent() == GetTransform()) effectTrans->GetSceneObject()->SetActive(false);
}

void Prosthesis_25::OnShieldLost(const Payload& msg) {
    if (effectTrans && IsWearer(msg[0].AsObject<RoleProperty>())) StartRoutine(Flash());
}

Routine Prosthesis_25::Flash() {
    // Detached, the field stays where the shield broke even if the wearer moves on during the
    // flash.
    effectTrans->SetParent(nullptr);
    effectTrans->SetPosition(rolePro->GetTransform()->Position());
    effectTrans->GetSceneObject()->SetActive(true);
    co_await HeldSeconds(flashSeconds);
    EndFlash();
}

void Prosthesis_25::EndFlash() {
    // Called at the end of Flash and on removal, where the flash may be cut short. Putting the
    // field back under the item makes it ready for the next flash.
    if (!effectTrans) return;
    effectTrans->GetSceneObject()->SetActive(false);
    effectTrans->SetParent(GetTransform());
}

void Prosthesis_25::OnBulletInEffect(const Payload& msg) {
    const auto bullet = msg[1].AsObject<BulletBase>();
    // Only this item's own flash: other fields of the tag do other things to bullets.
    if (!bullet || !effectTrans || msg[0].AsObject<Transform>() != effectTrans) return;
    const std::string h = std::to_string(bullet->Id());
    const std::string slowId = h + "Prosthesis_25Slow", recoverId = h + "Prosthesis_25Recover";
    // A bullet that is still slowing down already has its stop and recovery set up, so another
    // touch changes nothing.
    if (Tweens::IsActive(slowId)) return;

    const auto speed = [bullet] { return bullet->Speed(); };
    const auto setSpeed = [bullet](float value) { bullet->SetSpeed(value); };
    // Read before any slowing, since this is the speed to return to. A bullet of speed 10 reaches
    // 0 after 0.6 seconds, starts again 5 seconds after the touch, and is back at 10 after 7.
    float target = bullet->Speed();
    if (Tweens::IsActive(recoverId)) {
        // A bullet caught while waiting or speeding up has a speed below its goal. Completing the
        // recovery first brings it to that goal, so the next line reads the full speed; the bullet
        // then stops at once and the wait begins anew.
        Tweens::Complete(recoverId, Callbacks::Skip);
        target = bullet->Speed();
        bullet->SetSpeed(0);
    } else {
        Tweens::To(speed, setSpeed, 0.0f, bulletStopSeconds).SetId(slowId).SetTarget(bullet->GetTransform());
    }
    // Both end with the bullet's flight, as its transform's tweens do.
    Tweens::To(speed, setSpeed, target, bulletRecoverSeconds)
        .SetDelay(bulletWaitSeconds)
        .SetId(recoverId)
        .SetTarget(bullet->GetTransform());
}

// ---- TimedBoostItem

void TimedBoostItem::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    EndBoost();
}

void TimedBoostItem::WeaponRemove(Ref<GWeaponBase> gun) {
    ScriptedItem::WeaponRemove(gun);
    // Only the gun's part ends with the gun. The role's part and the timer go on, so no new boost
    // can start before the time is up.
    boostGun.TakeBack();
}

void TimedBoostItem::StartBoost(float seconds) {
    // The id is kept so that Boosting() can ask about the routine and EndBoost can stop it.
    boost = StartRoutine(Boost(seconds));
}

Routine TimedBoostItem::Boost(float seconds) {
    co_await GameSeconds(seconds);
    EndBoost();
}

// Reached when the time is up and when the item comes off. Both ledgers are emptied here, so the
// role and the guns lose the boost together.
void TimedBoostItem::EndBoost() {
    Routines::Stop(boost);
    boost = {};
    boostGun.TakeBack();
    boostRole.TakeBack();
}

// ---- Prosthesis_131

void Prosthesis_131::SetUpToBody() {
    TimedBoostItem::SetUpToBody();
    if (rolePackage && FirstCopy()) Listen(Msg::RoleHitted, &Prosthesis_131::OnHitted);
}

void Prosthesis_131::OnHitted(const Payload& msg) {
    const auto hit = HitOf(msg);
    // A hit during a boost neither prolongs nor stacks it. Without this test the ledgers would
    // gather a second set of changes.
    if (!hit || !hit->attackEntity || !HasWearer() || !IsWearer(msg[1].AsObject<RoleProperty>()) || Boosting()) return;
    if (OnEnemy()) {
        // A flat 4 is added to the speed, while each gun loses half of its present interval, so
        // 0.8 becomes 0.4.
        boostRole.Add(rolePro, &RoleProperty::moveSpeed, enemyBoostSpeed);
        for (const auto& gun : rolePackage->Weapons())
            boostGun.Add(gun, &GunStats::shootInterval, -gun->shootInterval * enemyBoostIntervalShare);
        StartBoost(enemyBoostSeconds);
    } else if (OnPlayer()) {
        for (const auto& gun : rolePackage->Weapons()) {
            const auto* record = RecordOf(gun);
            if (!record) continue;
            // The player's amounts come from the base record: all of its spread and half of its
            // interval. A gun without a record is skipped.
            boostGun.AddDownToZero(gun, &GunStats::gunRandomMess, -record->gunRandomMess);
            boostGun.Add(gun, &GunStats::shootInterval, -record->shootInterval * playerBoostIntervalShare);
        }
        StartBoost(playerBoostSeconds);
    }
}

// ---- Prosthesis_136

void Prosthesis_136::SetUpToBody() {
    TimedBoostItem::SetUpToBody();
    if (rolePackage && FirstCopy()) Listen(Msg::RoleHitted, &Prosthesis_136::OnHitted);
}

void Prosthesis_136::OnHitted(const Payload& msg) {
    // Unlike Prosthesis_131, this needs no attacking entity in the hit.
    if (!HitOf(msg) || !HasWearer() || !IsWearer(msg[1].AsObject<RoleProperty>()) || Boosting()) return;
    const GRoleEntityJsonInfoItem* row = OnEnemy()    ? GAssetMgr::GetEnemyRoleEntityInfo(rolePro->RoleName())
                                         : OnPlayer() ? GAssetMgr::GetPlayerRoleEntityInfo(rolePro->RoleName())
                                                      : nullptr;
    // Leaves before any ledger is touched, so no change is made that StartBoost would not time.
    if (!row) return;
    boostRole.Add(rolePro, &RoleProperty::moveSpeed, row->moveSpeed * rageSpeedShare);
    for (const auto& gun : rolePackage->Weapons()) {
        const auto* record = RecordOf(gun);
        if (!record) continue;
        // Adds the whole base damage once more: a gun of base damage 4 gains 4. The interval loses
        // half of its base value, and the role gains half of its row's speed.
        boostGun.Add(gun, &GunStats::damage, record->damage * rageDamageShare);
        boostGun.Add(gun, &GunStats::shootInterval, -record->shootInterval * rageIntervalShare);
    }
    StartBoost(rageSeconds);
}
