/*
 * Raises bounces and fire rate, adds bullet kinds, and makes some bullets hit harder. Gun changes
 * go through gunChanges in WeaponInit, together with what is needed to undo them; the damage
 * change is made on the bullet itself when it is shot. The item whose share depends on the number
 * of worn items remembers the count it used, and rebuilds its entries when messages or the frame
 * check show another count.
 */
#include "game/prosthesis/scripted/GunNumberItems.h"

#include "game/bullet/BulletBase.h"
#include "game/core/hub/Msg.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Prosthesis_36);
REGISTER_COMPONENT(Prosthesis_9);
REGISTER_COMPONENT(Prosthesis_87);
REGISTER_COMPONENT(Prosthesis_BulletChange);
REGISTER_COMPONENT(Prosthesis_47);

namespace {

// ---- Prosthesis_36
constexpr int redHotChance = 60;  // Per cent.
constexpr float redHotDamageFactor = 2;

// ---- Prosthesis_9
constexpr int playerBounces = 5, enemyBounces = 2;

// ---- Prosthesis_87
constexpr float intervalSharePerItem = 1 / 24.0f;  // Of the base interval.
constexpr float enemyIntervalShare = 0.5f;         // Taken off the interval that the gun has.

}  // namespace

// ---- Prosthesis_36

void Prosthesis_36::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    // With one listener a bullet is rolled for once; two would sometimes double the damage twice,
    // to four times.
    if (rolePackage && FirstCopy()) Listen(Msg::BulletShoot, &Prosthesis_36::OnBulletShoot);
}

void Prosthesis_36::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    if (msg.Size() < 4 || !IsOwnBullet(bullet) || !Util::Roll100Percent(redHotChance)) return;
    // Only the colour turns red: the bullet keeps its transparency, or is opaque when it has no
    // renderer.
    const float alpha = bullet->render ? bullet->render->GetColor().a : 1;
    bullet->ChangeBulletRenderColor({1, 0, 0, alpha});
    bullet->SetDamage(bullet->Damage() * redHotDamageFactor);
}

// ---- Prosthesis_9

void Prosthesis_9::WeaponInit(Ref<GWeaponBase> gun) {
    if (OnEnemy()) gunChanges.Add(gun, &GunStats::bounceCount, enemyBounces);
    if (OnPlayer()) gunChanges.Add(gun, &GunStats::bounceCount, playerBounces);
}

// ---- Prosthesis_87

void Prosthesis_87::Describe(Fields<Prosthesis_87>& fields) {
    fields.Inherit<ScriptedItem>().Add("addValue", &Prosthesis_87::addValue);
}

void Prosthesis_87::SetUpToBody() {
    // A second copy does nothing at all.
    if (!rolePackage || !FirstCopy()) return;
    ScriptedItem::SetUpToBody();
    Listen(Msg::RoleEquipPro, &Prosthesis_87::OnWornChanged);
    Listen(Msg::RoleDropPro, &Prosthesis_87::OnWornChanged);
}

void Prosthesis_87::WeaponInit(Ref<GWeaponBase> gun) {
    if (!HasWearer()) return;
    const auto worn = static_cast<int>(rolePackage->EquipProsthesis().size());
    if (OnEnemy()) {
        // Half of the interval that the gun has at this moment, changes by other items included:
        // 0.6 becomes 0.3. The number of worn items plays no part for an enemy.
        gunChanges.Add(gun, &GunStats::shootInterval, -gun->shootInterval * enemyIntervalShare);
    } else if (const auto* record = RecordOf(gun)) {
        // A base interval of 0.48 with 6 worn items loses 0.48 * 6 / 24 = 0.12 and becomes 0.36.
        // At 24 items the whole base interval would be gone.
        gunChanges.Add(gun, &GunStats::shootInterval, -record->shootInterval * intervalSharePerItem * worn);
    }
    wornCounted = worn;
}

void Prosthesis_87::WeaponRemove(Ref<GWeaponBase> gun) {
    ScriptedItem::WeaponRemove(gun);
    // With -1 both the frame check and Refresh stay idle until WeaponInit has given a gun its
    // share again.
    wornCounted = -1;
}

// Items come off the body without a message, so the count is also checked once a frame.
void Prosthesis_87::OnFrame() {
    ScriptedItem::OnFrame();
    if (wornCounted >= 0 && HasWearer() && static_cast<int>(rolePackage->EquipProsthesis().size()) != wornCounted)
        Refresh();
}

void Prosthesis_87::OnWornChanged(const Payload& msg) {
    const auto package = msg[1].AsObject<RolePackage>();
    // The package must be the wearer's own, as roles share these messages. The item's message
    // about itself causes no refresh.
    if (package && package == rolePackage && msg[0].AsObject<GProsthesisAbs>().Id() != Id()) Refresh();
}

// The gun in hand carries exactly the share of the items worn now; a carried item counts for nothing.
void Prosthesis_87::Refresh() {
    if (!OnPlayer() || wornCounted < 0) return;
    // Everything is taken back before it is entered again, or the old share would stay beneath the
    // new one. WeaponInit also stores the new count, which ends the mismatch seen by OnFrame.
    gunChanges.TakeBack();
    for (const auto& gun : rolePackage->Weapons()) WeaponInit(gun);
}

// ---- Prosthesis_BulletChange

void Prosthesis_BulletChange::Describe(Fields<Prosthesis_BulletChange>& fields) {
    fields.Inherit<ScriptedItem>().Add("changeBulletPath", &Prosthesis_BulletChange::changeBulletPath, Names::Template);
}

void Prosthesis_BulletChange::SetUpToBody() {
    if (rolePackage) ScriptedItem::SetUpToBody();
}

void Prosthesis_BulletChange::WeaponInit(Ref<GWeaponBase> gun) {
    if (!HasWearer() || changeBulletPath.empty()) return;
    gun->AddBulletPath(changeBulletPath);
    // The path is copied into the callback, so the undo removes exactly the path that was added,
    // even if the item's field has changed since.
    gunChanges.OnTakeBack(gun, [gun, path = changeBulletPath] { gun->RemoveBulletPath(path); });
}
