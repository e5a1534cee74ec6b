/*
 * Changes the wearer's guns through stat ledgers, and bullets through messages. WeaponInit enters
 * an item's lasting change in gunChanges, mostly as a share of the gun's base record, so that
 * other items' changes do not alter the amount. Effects that follow the state of play, such as
 * walking or the clip, have a ledger of their own, which is taken back without touching the
 * lasting changes. Where several copies must not act twice on one message, only the first copy
 * subscribes.
 */
#include "game/prosthesis/scripted/GunChangeItems.h"

#include "game/bullet/BulletBase.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Prosthesis_103);
REGISTER_COMPONENT(Prosthesis_133);
REGISTER_COMPONENT(Prosthesis_139);
REGISTER_COMPONENT(Prosthesis_16);
REGISTER_COMPONENT(Prosthesis_15);
REGISTER_COMPONENT(Prosthesis_22);
REGISTER_COMPONENT(Prosthesis_30);

namespace {

// ---- Prosthesis_103
constexpr int firstCopySplits = 2, laterCopySplits = 1;
constexpr int mostSplittingCopies = 6;  // Copies beyond this split nothing more.
constexpr float splitDamageLoss = 0.1f;

// ---- Prosthesis_133
constexpr int slayPerMille = 100;
const Color slayColor{1, 59 / 255.0f, 187 / 255.0f, 1};

// ---- Prosthesis_15
constexpr float walkIntervalShare = 0.4f;  // Of the base interval.

// ---- Prosthesis_30
constexpr float shrinkScale = 0.5f;
constexpr float shrinkableScale = 0.51f;  // A smaller bullet has shrunk already.
constexpr float shrinkSeconds = 0.6f;

}  // namespace

// ---- Prosthesis_103

void Prosthesis_103::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    // One listener is enough, because OnBulletShoot works out the loss for all copies from
    // EquipCount(). WeaponInit still runs for the later copies and adds their splits.
    if (!FirstCopy()) return;
    if (OnPlayer()) Listen(Msg::RoleHitted, &Prosthesis_103::OnHitted);
    Listen(Msg::BulletShoot, &Prosthesis_103::OnBulletShoot);
}

void Prosthesis_103::WeaponInit(Ref<GWeaponBase> gun) {
    if (!rolePackage) return;
    const int count = EquipCount();
    // The count is taken at the time of the call: 1 gives 2 splits, 2 to 6 give 1, and 7 or more
    // give 0.
    const int splits = count == 1 ? firstCopySplits : count <= mostSplittingCopies ? laterCopySplits : 0;
    gunChanges.Add(gun, &GunStats::divideRotateCount, splits);
}

void Prosthesis_103::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    if (!IsOwnBullet(bullet) || !msg[1].AsObject<GWeaponBase>()) return;
    // The upper bound also keeps the divisor below at 2 or more; a count of 8 would make it zero.
    const int copies = std::clamp(EquipCount(), 1, mostSplittingCopies);
    const float d = bullet->damage;
    // With damage 10 and one copy the loss is 10 / 7 + 1, about 2.43, which leaves 7.57. With six
    // copies it is 10 / 2 + 1 = 6, which leaves 4.
    bullet->SetDamage(d - (d / static_cast<float>(8 - copies) + splitDamageLoss * d));
}

void Prosthesis_103::OnHitted(const Payload& msg) {
    // The extra damage is itself a follow-up hit on the wearer, so hits of type DOUBLE must be
    // passed over here, or each one would cause the next.
    const auto hit = msg[0].As<HitInfoStu>();
    if (!hit || !IsWearer(msg[1].AsObject<RoleProperty>()) || hit->hitType == HitType::DOUBLE || !hit->attackEntity)
        return;
    if (const auto listen = rolePro->GetComponent<IRoleActionListen>()) listen->Damage(FollowUpHit(hit->attackEntity));
}

// ---- Prosthesis_133

void Prosthesis_133::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    // Only the first copy rolls, so a bullet gets one roll. Further copies still count, because
    // each adds its own 100 per mille to the gun in WeaponInit.
    if (rolePackage && FirstCopy()) Listen(Msg::BulletShoot, &Prosthesis_133::OnBulletShoot);
}

void Prosthesis_133::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::bulSlayPercent, slayPerMille);
}

void Prosthesis_133::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    const auto gun = msg[1].AsObject<GWeaponBase>();
    // The roll uses the gun's current total, which includes whatever else has changed
    // bulSlayPercent.
    if (!IsOwnBullet(bullet) || !gun || !Util::Roll1000Percent(gun->bulSlayPercent)) return;
    bullet->damageType = BulletDamageType::SLAY;
    bullet->ChangeBulletRenderColor(slayColor);
}

// ---- Prosthesis_139

void Prosthesis_139::WeaponInit(Ref<GWeaponBase> gun) {
    // A gun that charges already gets no entry, so taking this item's changes back cannot switch
    // off a charge that the gun had before.
    if (!gun->charge) gunChanges.Raise(gun, &GunStats::charge);
}

// ---- Prosthesis_16

void Prosthesis_16::WeaponInit(Ref<GWeaponBase> gun) {
    const auto* record = RecordOf(gun);
    // Each copy subtracts the whole base spread, so the stop at zero matters as soon as two copies
    // work on one gun.
    if (rolePro && record) gunChanges.AddDownToZero(gun, &GunStats::gunRandomMess, -record->gunRandomMess);
}

// ---- Prosthesis_15

void Prosthesis_15::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (!HasWearer() || !FirstCopy() || !OnPlayer()) return;
    PlayerInputAdapter::FrameCall().Add({this, &Prosthesis_15::WalkAction});
    // Remembers that the frame call was registered, so that RemoveFromBody unregisters only what
    // was added, and only once.
    walkWatched = true;
}

void Prosthesis_15::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    if (std::exchange(walkWatched, false)) PlayerInputAdapter::FrameCall().Remove({this, &Prosthesis_15::WalkAction});
}

void Prosthesis_15::WeaponInit(Ref<GWeaponBase> gun) {
    // An enemy always walks.
    const auto* record = RecordOf(gun);
    // This share goes into gunChanges and stays as long as the gun has the item: a base interval
    // of 0.5 loses 0.2 and becomes 0.3.
    if (OnEnemy() && FirstCopy() && record)
        gunChanges.Add(gun, &GunStats::shootInterval, -record->shootInterval * walkIntervalShare);
}

void Prosthesis_15::WeaponRemove(Ref<GWeaponBase> gun) {
    ScriptedItem::WeaponRemove(gun);
    // The flag must fall together with the ledger. If it stayed true while the player kept
    // walking, WalkAction would see no change and the next gun would get no boost.
    isWork = false;
    walkChanges.TakeBack();
}

void Prosthesis_15::WalkAction() {
    if (!rolePackage) return;
    const bool walking = PlayerInputAdapter::IsWalking();
    // Runs with the input's frame call but acts only when walking starts or stops; otherwise the
    // reduction would be added again on each call.
    if (walking == isWork) return;
    isWork = walking;
    if (!walking) {
        walkChanges.TakeBack();
        return;
    }
    for (const auto& gun : rolePackage->Weapons()) {
        if (const auto* record = RecordOf(gun))
            walkChanges.Add(gun, &GunStats::shootInterval, -record->shootInterval * walkIntervalShare);
    }
}

// ---- Prosthesis_22

void Prosthesis_22::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (!FirstCopy() || !OnPlayer() || !rolePackage) return;
    Listen(Msg::WeaponShoot, &Prosthesis_22::OnWeaponShoot);
    Listen(Msg::ChangeGun, &Prosthesis_22::OnChangeGun);
}

void Prosthesis_22::WeaponRemove(Ref<GWeaponBase> gun) {
    ScriptedItem::WeaponRemove(gun);
    clipChanges.TakeBack();
}

void Prosthesis_22::OnWeaponShoot(const Payload& msg) {
    const auto shooter = msg[0].AsObject<GWeaponBase>();
    const auto left = msg[1].As<int>();
    const auto size = msg[2].As<int>();
    // The message carries the rounds left and the clip size as its second and third values; if
    // either is absent, the current reduction stays as it is.
    if (!IsOwnGun(shooter) || !left || !size || !rolePackage) return;
    // The reduction goes to the gun in hand, which is looked up here and not taken from the
    // message.
    const Ref<GWeaponBase> gun = rolePackage->CurrentHandGun();
    const auto* record = RecordOf(gun);
    if (!record) return;
    // The previous shot's reduction comes off first, so that the new one replaces it instead of
    // adding to it.
    clipChanges.TakeBack();
    const float emptied =
        *size > 0 ? std::clamp(1 - static_cast<float>(*left) / static_cast<float>(*size), 0.0f, 1.0f) : 0;
    // With 3 of 12 rounds left, emptied is 0.75, and a base interval of 0.4 loses 0.3. A clip size
    // of zero or less counts as full and gives no reduction.
    clipChanges.Add(gun, &GunStats::shootInterval, -emptied * record->shootInterval);
}

void Prosthesis_22::OnChangeGun(const Payload& msg) {
    // The new gun starts without a reduction and gets one with its first shot.
    if (IsWearer(msg[0].AsObject<RoleProperty>())) clipChanges.TakeBack();
}

// ---- Prosthesis_30

void Prosthesis_30::Describe(Fields<Prosthesis_30>& fields) {
    fields.Inherit<ScriptedItem>().Add("effecrTrans", &Prosthesis_30::effecrTrans);
}

void Prosthesis_30::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (!HasWearer()) {
        ShowField(false);
        return;
    }
    if (!FirstCopy()) return;
    // A wearer that is a CHILD of another role shows no field of its own, yet the listener below
    // is still registered for it.
    ShowField(rolePro->DependRel() != RoleDependRelEnum::CHILD);
    Listen(Msg::BulletColliderEffect, &Prosthesis_30::OnBulletInEffect);
}

void Prosthesis_30::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    ShowField(false);
}

void Prosthesis_30::SetVisible(bool value) {
    ScriptedItem::SetVisible(value);
    // Applied after the base call, so that making the item visible does not light a field that was
    // last switched off.
    ShowField(fieldShown);
}

void Prosthesis_30::ShowField(bool value) {
    fieldShown = value;
    if (effecrTrans) effecrTrans->GetSceneObject()->SetActive(value);
}

void Prosthesis_30::OnFrame() {
    ScriptedItem::OnFrame();
    // The field follows the role in x and y but keeps its own z, and with it its depth in the
    // scene.
    if (rolePro && effecrTrans && effecrTrans->ActiveInHierarchy())
        effecrTrans->SetPosition(Util::SetPosZ(rolePro->GetTransform()->Position(), effecrTrans->Position().z));
}

void Prosthesis_30::OnBulletInEffect(const Payload& msg) {
    const auto bullet = msg[1].AsObject<BulletBase>();
    // Bullets without an owner, and those from the wearer's own side, pass unchanged. Which field
    // was touched is not looked at.
    if (!bullet || !rolePro || !bullet->Owner() || bullet->Owner()->RoleType() == rolePro->RoleType()) return;
    const Ref<Transform> body = bullet->GetTransform();
    const std::string id = std::to_string(body->Id()) + "Prosthesis_30_BulletScale";
    // Two guards keep a bullet from shrinking twice: the id covers the 0.6 seconds of the tween,
    // and the scale covers the time after it, when 0.5 is below 0.51. The small gap between the
    // two numbers absorbs rounding.
    if (body->LocalScale().x < shrinkableScale || Tweens::IsActive(id)) return;
    Tweens::Scale(body, Vector3(shrinkScale), shrinkSeconds).SetEase(Ease::OutSine).SetId(id).SetTarget(body);
}
