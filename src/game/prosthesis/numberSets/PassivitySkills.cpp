/*
 * Holds passive skills that change a few numbers of the gun or the wearer. Shares are taken from
 * the gun's table row and not from its present numbers, so one item's share does not grow with
 * another's. Skills that only add amounts leave removal to the inherited ledgers. Those that
 * depend on the wearer's lost hearts also remember what they reckoned with, and clear it on
 * removal.
 */
#include "game/prosthesis/numberSets/PassivitySkills.h"

#include "game/core/data/GAssetMgr.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(PassivitySkill002);
REGISTER_COMPONENT(PassivitySkill011);
REGISTER_COMPONENT(PassivitySkill013);
REGISTER_COMPONENT(PassivitySkill014);
REGISTER_COMPONENT(PassivitySkill015);
REGISTER_COMPONENT(PassivitySkill016);
REGISTER_COMPONENT(PassivitySkill017);
REGISTER_COMPONENT(PassivitySkill018);
REGISTER_COMPONENT(PassivitySkill019);
REGISTER_COMPONENT(PassivitySkill020);
REGISTER_COMPONENT(PassivitySkill021);
REGISTER_COMPONENT(PassivitySkill022);
REGISTER_COMPONENT(PassivitySkill025);

namespace {

// All zeros for a gun without a row, so that every share of it is nothing.
const GWeaponJsonInfoItem& RecordOf(Ref<GWeaponBase> gun) {
    // Static, because the caller gets a reference that must outlive this call.
    static const GWeaponJsonInfoItem none;
    const auto* record = GAssetMgr::GetWeaponInfo(gun->GunID());
    return record ? *record : none;
}

}  // namespace

void PassivitySkill002::RolePropertyInit(Ref<RoleProperty> role) {
    constexpr float speedPerHeart = 3;
    if (!role) return;
    // A loss below zero counts as none, so the skill never slows its wearer. Two lost hearts give
    // 6.
    preHurtHeartNum = std::max(role->HurtNum(), 0.0f) * speedPerHeart;
    roleChanges.Add(role, &RoleProperty::moveSpeed, preHurtHeartNum);
}

void PassivitySkill002::RolePropertyRemove() {
    NumberItem::RolePropertyRemove();
    preHurtHeartNum = 0;
}

// The old bonus has to go before the new one is reckoned. When the loss grows from 2 to 3 the
// bonus goes from 6 to 9; without the removal it would be 15. Another role's hearts are ignored.
void PassivitySkill002::RefreshBonus(Ref<RoleProperty> role) {
    if (role != rolePro) return;
    RolePropertyRemove();
    RolePropertyInit(role);
}

void PassivitySkill011::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::gunRandomMess, RecordOf(gun).gunRandomMess / 2);
}

void PassivitySkill013::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::damage, RecordOf(gun).damage * 0.5f);
}

// The reserve and its limit move by the same amount. A row limit of 60 gives 30 rounds, so 40 of
// 60 becomes 70 of 90.
void PassivitySkill014::WeaponInit(Ref<GWeaponBase> gun) {
    const auto change = [gun](int by) {
        const int reserve = gun->BulletCount();
        gun->SetBulletLimit(gun->BulletLimit() + by);
        gun->SetBulletCount(reserve + by);
    };
    const int rounds = RecordOf(gun).bulletOriLimit / 2;
    change(rounds);
    gunChanges.OnTakeBack(gun, [=] { change(-rounds); });
}

void PassivitySkill015::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::renderScale, 1);
    gunChanges.Add(gun, &GunStats::damage, RecordOf(gun).damage * -0.2f);
}

void PassivitySkill016::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.AddDownToZero(gun, &GunStats::bulletSpeed, RecordOf(gun).bulletSpeed * -0.5f);
    // Pays for the halved bullet speed: a row damage of 10 gains 3.
    gunChanges.Add(gun, &GunStats::damage, RecordOf(gun).damage * 0.3f);
}

void PassivitySkill017::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Raise(gun, &GunStats::canPenetrate);
}

void PassivitySkill018::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::bounceCount, 3);
}

void PassivitySkill019::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Raise(gun, &GunStats::canDivide);
}

void PassivitySkill020::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::hitSlowSec, 5);
}

void PassivitySkill021::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::shootMessNum, 1);
}

void PassivitySkill022::WeaponInit(Ref<GWeaponBase> gun) {
    constexpr float sharePerHeart = 0.1f;
    if (!rolePro) return;
    roleHurtNumPre = rolePro->HurtNum();
    // Each lost heart adds a tenth of the row's damage: 3 lost on a damage of 10 add 3.
    gunChanges.Add(gun, &GunStats::damage, RecordOf(gun).damage * roleHurtNumPre * sharePerHeart);
}

void PassivitySkill022::WeaponRemove(Ref<GWeaponBase> gun) {
    NumberItem::WeaponRemove(gun);
    // Not 0, which is what an unhurt wearer would give.
    roleHurtNumPre = -1;
}

void PassivitySkill025::WeaponInit(Ref<GWeaponBase> gun) {
    gunChanges.Add(gun, &GunStats::slayPercent, 100);
}
