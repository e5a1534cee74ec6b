// What a role owns: one weapon, the items that it carries, the items that it wears, and its money. It moves items
// between the ground, the package and the body, and announces each move on the hub.
#pragma once

#include "engine/scene/Component.h"

class GProsthesisAbs;
class GWeaponBase;

class RolePackage : public Component {
public:
    using Items = std::vector<Ref<GProsthesisAbs>>;

    static void Describe(Fields<RolePackage>& fields);

    virtual int Money() const { return money; }
    virtual void SetMoney(int value) { money = value; }

    // A gun that has destroyed itself is no longer among them.
    std::vector<Ref<GWeaponBase>> Weapons() const;
    Ref<GWeaponBase> GetWeapon(int index) const;
    Ref<GWeaponBase> CurrentHandGun() const { return currentHandGun; }
    void SetCurrentHandGun(Ref<GWeaponBase> gun) { currentHandGun = gun; }
    void AddWeapon(Ref<GWeaponBase> obj);  // In place of the one before.
    void RemoveWeapon(Ref<GWeaponBase> obj);
    virtual void DropGun(Ref<GWeaponBase> weapon) { RemoveWeapon(weapon); }

    // The carried and the worn items, oldest first. Copy a list before a walk that may change it.
    virtual const Items& Prosthesis() const { return prosthesis; }
    const Items& EquipProsthesis() const { return equipProsthesis; }
    const std::string& CurrentProID() const { return currentProID; }
    bool IsMineProsthesis(Ref<GProsthesisAbs> obj) const;

    // These search the worn items.
    virtual Ref<GProsthesisAbs> GetEquipProsthesisByID(const std::string& id) const;
    Ref<GProsthesisAbs> GetLastProByID(const std::string& id) const;
    Ref<GProsthesisAbs> GetEquipProBySite(int index) const;
    int GetEquipProsthesisCountByID(const std::string& id) const;

    // From the ground into the package.
    virtual void AddProsthesis(Ref<GProsthesisAbs> obj);

    // Onto the body. By id, the first such carried item is fitted; `index` is its site, which it takes over.
    virtual void EquipPro(Ref<GProsthesisAbs> obj);
    virtual void EquipPro(const std::string& id);
    virtual void EquipPro(const std::string& id, int index);
    virtual void EquipAllPro();

    // From the body back into the package.
    virtual void RemoveProsthesisToPackage(Ref<GProsthesisAbs> obj);

    // From the body or the package, in a fall to the side of `dir`.
    virtual void DropProsthesis(Ref<GProsthesisAbs> obj, Vector3 dir);

    // From the package to the role's feet.
    virtual void RemoveProsthesisFromPack(Ref<GProsthesisAbs> obj);

    void HitAllEquipProsthesis();
    void DestroyAllProsthesis();

    Items prosthesis;
    Items equipProsthesis;

protected:
    static void TakeOut(Items& items, Ref<GProsthesisAbs> obj);

private:
    static void PutInRoom(Ref<GProsthesisAbs> obj, Vector3 position);

    std::vector<Ref<GWeaponBase>> weapons;
    Ref<GWeaponBase> currentHandGun;
    std::string currentProID;
    int money = 0;
};
