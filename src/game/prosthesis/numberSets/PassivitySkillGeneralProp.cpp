/*
 * Adds the template's bullet behaviour to a gun when the item is fitted, and takes it back on
 * removal. The plain amounts go through the gun ledger. The repeat ratio is kept by hand, because
 * its share depends on how many copies are worn at that moment.
 */
#include "game/prosthesis/numberSets/PassivitySkillGeneralProp.h"

#include "game/core/data/GAssetMgr.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(PassivitySkillGeneralProp);

namespace {

constexpr int repeatRatioOfFurtherCopy = 100;

}  // namespace

void PassivitySkillGeneralProp::Describe(Fields<PassivitySkillGeneralProp>& fields) {
    using Item = PassivitySkillGeneralProp;
    fields.Inherit<GProsthesisAbs>()
        .Add("repeatShootRatio", &Item::repeatShootRatio)
        .Add("divideRotateCount", &Item::divideRotateCount)
        .Add("divideDisappearBulletNum", &Item::divideDisappearBulletNum)
        .Add("hitRoleBodyBounce", &Item::hitRoleBodyBounce)
        .Add("stayWhenStopTime", &Item::stayWhenStopTime)
        .Add("rotateAngleWhenStopLimit", &Item::rotateAngleWhenStopLimit)
        .Add("bounceRebuildCount", &Item::bounceRebuildCount);
}

void PassivitySkillGeneralProp::WeaponInit(Ref<GWeaponBase> gun) {
    if (GAssetMgr::GetWeaponInfo(gun->GunID())) {
        if (divideRotateCount > 0) {
            // Reckoned from the gun's present damage, so it must come before other changes made
            // here. Damage 12 with a count of 2 gives 12 * 2 / 3 - 12 = -4, which leaves 8 for
            // each of three bullets.
            gunChanges.Add(gun, &GunStats::damage, gun->Damage() * 2 / (divideRotateCount + 1) - gun->Damage());
            gunChanges.Add(gun, &GunStats::divideRotateCount, divideRotateCount);
        }
        gunChanges.Add(gun, &GunStats::divideDisappearBulletNum, std::max(divideDisappearBulletNum, 0));
    }
    gunChanges.Add(gun, &GunStats::hitRoleBodyBounce, hitRoleBodyBounce);
    gunChanges.Add(gun, &GunStats::stayWhenStopTime, stayWhenStopTime);
    gunChanges.Add(gun, &GunStats::rotateAngleWhenStopLimit, rotateAngleWhenStopLimit);
    gunChanges.Add(gun, &GunStats::bounceRebuildCount, bounceRebuildCount);

    // Not in the ledger: the full ratio stays with whichever copy is left last.
    gun->repeatShootRatio += RepeatShare(EquipCount() <= 1);
}

void PassivitySkillGeneralProp::WeaponRemove(Ref<GWeaponBase> gun) {
    NumberItem::WeaponRemove(gun);
    // The count no longer includes this copy here, hence 0 where fitting has 1. With a ratio of
    // 300 two copies add 300 and 100; the first removal takes 100, the last takes 300.
    gun->repeatShootRatio -= RepeatShare(EquipCount() <= 0);
}

int PassivitySkillGeneralProp::RepeatShare(bool onlyCopy) const {
    if (OnPlayer()) return onlyCopy ? repeatShootRatio : repeatRatioOfFurtherCopy;
    return OnEnemy() ? repeatShootRatio : 0;
}
