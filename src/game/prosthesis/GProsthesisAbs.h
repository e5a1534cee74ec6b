// The base of prosthesis items: goods that a role carries and wears. The inventory calls the steps below; an override
// calls the base first, and a Remove step undoes exactly what its Init step did.
#pragma once

#include "game/prosthesis/GGoodsBase.h"

class GProsthesisSkillMgr;
class GWeaponBase;
class RolePackage;
class Sprite;

class GProsthesisAbs : public GGoodsBase {
public:
    static void Describe(Fields<GProsthesisAbs>& fields);

    // ---- A gun changes hands. These keep a gun in hand as if the worn items had been fitted one by one while it was
    // held, and leave nothing of them on a gun that is put down. Each item sees the equip count of its own turn.

    static void FitWornItemsTo(RolePackage& package, Ref<GWeaponBase> weapon);
    static void TakeWornItemsFrom(RolePackage& package, Ref<GWeaponBase> weapon);

    // ---- The wearer. It is set before the item is picked up or fitted, and never cleared.

    virtual void SetRolePackage(Ref<RolePackage> package) { rolePackage = package; }
    virtual void SetRoleProperty(Ref<RoleProperty> property) { rolePro = property; }
    Ref<RolePackage> GetRolePackage() const;
    RoleTypeEnum OwnerRoleType() const { return rolePro ? rolePro->RoleType() : RoleTypeEnum::UNKOWN; }

    // ---- Between the floor, the package and the body.

    virtual void PickUp();
    // An item that is only carried takes nothing off its holder.
    virtual void DropDown();
    virtual bool CanDrop() const { return true; }
    virtual void SetVisible(bool value);

    // Runs once the item is in the worn list, so the first copy sees an equip count of 1.
    virtual void SetUpToBody();
    // Runs once it has left that list, so the last copy sees 0.
    virtual void RemoveFromBody();
    // An item may bring an active skill: fitting it on the player gives the skill's manager as many copies as make
    // one level of the skill, so one item makes it castable and a second raises its level. Removal takes back exactly
    // those copies, and may be asked for more than once.
    virtual void SetSkillToBody();
    virtual void RemoveSkillFromBody();

    virtual void WeaponInit(Ref<GWeaponBase>) {}
    virtual void WeaponRemove(Ref<GWeaponBase>) {}
    virtual void RolePropertyInit(Ref<RoleProperty>) {}
    virtual void RolePropertyRemove() {}
    void ClearSelf() { RolePropertyRemove(); }

    virtual void BulletHit(Ref<SceneObject> /*bullet*/, Ref<SceneObject> /*role*/) {}
    virtual void PlayerRoleHitted(Ref<RoleProperty>) {}
    const std::string& ProSkillID() const { return proSkillID; }
    void SetProSkillID(const std::string& id) { proSkillID = id; }

    // ---- Wear.

    // Wears the item down. At 0 it leaves the body, stays in the worn list and sends "RoleDropPro" [item, package].
    virtual void Hit();
    int Hardness() const { return hardness; }
    void SetHardness(int value) { hardness = std::max(value, 0); }
    bool Broken() const { return hardness <= 0; }

    int SiteIndex() const { return siteIndex; }
    void SetSiteIndex(int value) { siteIndex = value; }

    // The item's icon.
    const Sprite* GetRenderSprite();

    int siteIndex = 0;  // The site of the role panel on which it is worn.

protected:
    bool HasWearer() const { return rolePro && rolePackage; }

    // The worn copies of this item.
    int EquipCount() const;

    Ref<RoleProperty> rolePro;
    Ref<RolePackage> rolePackage;

private:
    void FitTo(Ref<GWeaponBase> weapon);
    void TakeFrom(Ref<GWeaponBase> weapon);

    int hardness = 3;
    std::string proSkillID;  // The active skill that the item brings, or none.
    Ref<GProsthesisSkillMgr> skillsGiven;
    int skillCopiesGiven = 0;
    bool onBody = false;
    Ref<GWeaponBase> fittedWeapon;  // The gun that carries this item's changes now.
};
