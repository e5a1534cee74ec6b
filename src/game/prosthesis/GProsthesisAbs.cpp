/*
 * Moves an item between floor, package and body, and keeps what it gives its wearer in balance
 * with what it takes back. SetUpToBody applies the gun and role changes and RemoveFromBody reverts
 * them, with onBody making a repeated call harmless. The item remembers the gun that it changed
 * and the skill copies that it gave, so removal can undo just those. When a gun changes hands, the
 * static methods replay the worn list step by step.
 */
#include "game/prosthesis/GProsthesisAbs.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(GProsthesisAbs);

namespace {

// Shortens a package's worn list to what it was at an earlier time, and makes it whole again at the end.
class WornListRewind {
public:
    explicit WornListRewind(RolePackage& package) : list(package.equipProsthesis), whole(list) {}
    // Puts back the list as it was at construction, so a change made to it during the replay is
    // lost.
    ~WornListRewind() { list = whole; }

    std::size_t Size() const { return whole.size(); }
    Ref<GProsthesisAbs> operator[](std::size_t index) const { return whole[index]; }
    void KeepFirst(std::size_t count) { list.assign(whole.begin(), whole.begin() + count); }

private:
    // Must stay declared before `whole`, which is initialised from it.
    RolePackage::Items& list;
    const RolePackage::Items whole;
};

}  // namespace

void GProsthesisAbs::Describe(Fields<GProsthesisAbs>& fields) {
    fields.Inherit<GGoodsBase>()
        .Add("hardness", &GProsthesisAbs::hardness)
        .Add("proSkillID", &GProsthesisAbs::proSkillID);
}

void GProsthesisAbs::FitWornItemsTo(RolePackage& package, Ref<GWeaponBase> weapon) {
    WornListRewind worn(package);
    for (std::size_t i = 0; i < worn.Size(); ++i) {
        worn.KeepFirst(i + 1);
        // A worn-out item stays in the list with onBody false, and is passed over. With two copies
        // worn, the first is fitted at a count of 1 and the second at 2.
        if (worn[i] && worn[i]->onBody) worn[i]->FitTo(weapon);
    }
}

void GProsthesisAbs::TakeWornItemsFrom(RolePackage& package, Ref<GWeaponBase> weapon) {
    WornListRewind worn(package);
    // Backwards, and without the item itself in the list: two copies are taken off at counts of 1
    // and then 0, the mirror of fitting.
    for (std::size_t i = worn.Size(); i-- > 0;) {
        worn.KeepFirst(i);
        if (worn[i]) worn[i]->TakeFrom(weapon);
    }
}

void GProsthesisAbs::FitTo(Ref<GWeaponBase> weapon) {
    if (!weapon || fittedWeapon == weapon) return;
    // The changes sit on one gun at a time, so the former gun is freed before the new one is
    // changed.
    TakeFrom(fittedWeapon);
    fittedWeapon = weapon;
    WeaponInit(weapon);
}

void GProsthesisAbs::TakeFrom(Ref<GWeaponBase> weapon) {
    if (!weapon || fittedWeapon != weapon) return;
    // `weapon` is a copy, so it outlives this reset even when the caller passed fittedWeapon
    // itself.
    fittedWeapon = nullptr;
    WeaponRemove(weapon);
}

Ref<RolePackage> GProsthesisAbs::GetRolePackage() const {
    return RoleInfoMgr::GetRolePackage(depID);
}

int GProsthesisAbs::EquipCount() const {
    return rolePackage ? rolePackage->GetEquipProsthesisCountByID(ID) : 0;
}

void GProsthesisAbs::PickUp() {
    GetTransform()->SetParent(nullptr);
    SetState(GoodState::PACKAGE);
    CreatePickAnima();
    SetVisible(false);
    AudioMgr::PlayOneShoot("pickProsthesis");
}

void GProsthesisAbs::DropDown() {
    if (onBody) RemoveFromBody();
    SetState(GoodState::FREE);
}

void GProsthesisAbs::SetVisible(bool value) {
    if (GetTransform()->ChildCount() > 1) {
        for (const auto& child : GetTransform()->Children()) child->SetActive(value);
    }
    if (const auto collider = GetCollider()) collider->SetEnabled(value);
    // Ends a hover too, whether the item is shown or hidden; FloatGroundAnima has to be called
    // again for a new one.
    Tweens::KillTarget(GetTransform());
}

void GProsthesisAbs::SetUpToBody() {
    if (!HasWearer() || onBody) return;
    onBody = true;
    for (const auto& weapon : rolePackage->Weapons()) FitTo(weapon);
    RolePropertyInit(rolePro);
}

void GProsthesisAbs::RemoveFromBody() {
    if (!std::exchange(onBody, false) || !HasWearer()) return;
    TakeFrom(fittedWeapon);
    Clean();
    RemoveSkillFromBody();
    RolePropertyRemove();
}

void GProsthesisAbs::Hit() {
    // From a hardness of 3 the third hit gets past this line, and later hits stop at Broken, so
    // the message is sent once.
    if (Broken() || --hardness > 0) return;
    RemoveFromBody();
    // RemoveFromBody returns early for an item that is not on the body, so the skill is taken back
    // here as well.
    RemoveSkillFromBody();
    Msg::RoleDropPro.Send(this, rolePackage);
}

const Sprite* GProsthesisAbs::GetRenderSprite() {
    const auto renderer = MRender();
    return renderer ? renderer->GetSprite() : nullptr;
}

void GProsthesisAbs::SetSkillToBody() {
    if (proSkillID.empty() || skillCopiesGiven > 0 || !rolePro) return;
    const auto skills = RoleInfoMgr::GetProsthesisSkillMgr(rolePro->GetTransform()->Id());
    if (!skills) return;
    // The first copy goes in before the skill can be looked up and asked for its level size. With
    // a size of 3, the loop below adds two more and the count ends at 3.
    skills->AddProsthesisSkill(proSkillID);
    const auto skill = skills->GetSkill(proSkillID);
    if (!skill) return;
    skillsGiven = skills;
    skillCopiesGiven = 1;
    for (; skillCopiesGiven < skill->SkillLevelDelta(); ++skillCopiesGiven) skills->AddProsthesisSkill(proSkillID);
}

void GProsthesisAbs::RemoveSkillFromBody() {
    // Zeroed first, so a second call removes nothing. The copies are removed by proSkillID, which
    // therefore must not change while they are out.
    const int copies = std::exchange(skillCopiesGiven, 0);
    if (!skillsGiven) return;
    for (int copy = 0; copy < copies; ++copy) skillsGiven->RemoveProsthesisSkill(proSkillID);
}
