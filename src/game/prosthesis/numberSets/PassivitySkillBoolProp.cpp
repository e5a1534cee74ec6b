/*
 * Turns the template's flags into changes of the wearer and of the gun. Each change is entered in
 * a ledger with its way back, so the inherited removal undoes them. The gun's flags are raised
 * whoever wears the item, while the two dash flags mean different things for an enemy and for the
 * player.
 */
#include "game/prosthesis/numberSets/PassivitySkillBoolProp.h"

#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(PassivitySkillBoolProp);

namespace {

constexpr float speedBonus = 10;

}  // namespace

void PassivitySkillBoolProp::Describe(Fields<PassivitySkillBoolProp>& fields) {
    using Item = PassivitySkillBoolProp;
    fields.Inherit<GProsthesisAbs>()
        .Add("barrierHarmed", &Item::barrierHarmed)
        .Add("barrierGoodsPenetrate", &Item::barrierGoodsPenetrate)
        .Add("thrustDirectReverse", &Item::thrustDirectReverse)
        .Add("unRollJump", &Item::unRollJump)
        .Add("rollChargeJump", &Item::rollChargeJump);
}

void PassivitySkillBoolProp::RolePropertyInit(Ref<RoleProperty> role) {
    if (!role) return;
    // The flags count as 0 or 1: one of them gives 10, both give 20.
    if (OnEnemy()) roleChanges.Add(role, &RoleProperty::moveSpeed, speedBonus * (rollChargeJump + unRollJump));
    if (!OnPlayer()) return;

    if (rollChargeJump) {
        role->SetRollChargeJump(true);
        roleChanges.OnTakeBack(role, [role] { role->SetRollChargeJump(false); });
    }
    if (unRollJump) {
        role->SetRollJump(false);
        roleChanges.OnTakeBack(role, [role] { role->SetRollJump(true); });
        // On the player only the lost dash is paid for with speed; the charged dash brings none.
        roleChanges.Add(role, &RoleProperty::moveSpeed, speedBonus);
    }
}

void PassivitySkillBoolProp::WeaponInit(Ref<GWeaponBase> gun) {
    if (barrierHarmed) gunChanges.Raise(gun, &GunStats::barrierHarmed);
    if (barrierGoodsPenetrate) gunChanges.Raise(gun, &GunStats::barrierGoodsPenetrate);
    if (thrustDirectReverse) gunChanges.Raise(gun, &GunStats::thrustDirectReverse);
}
