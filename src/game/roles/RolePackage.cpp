/*
 * Moves items between a carried and a worn list, setting each item's state and, for additions,
 * fittings and drops, sending a hub message. An item may be destroyed while a list still refers to
 * it, so searches and walks test each entry before they use it. Both kinds of drop end in
 * PutInRoom, which hands the item to the room and shows it.
 */
#include "game/roles/RolePackage.h"

#include <ranges>

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/EntityFallScript.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(RolePackage);

namespace {

constexpr float fallingDepth = -1;
constexpr float tossSpeed = 1;
constexpr float fallHeight = 0.3f;

// Holds the id by reference, so the predicate must be used up while the caller's string still
// exists.
auto HasID(const std::string& id) {
    return [&id](Ref<GProsthesisAbs> item) { return item && item->ID == id; };
}

template <class List, class Match>
Ref<GProsthesisAbs> FirstOf(const List& items, Match match) {
    const auto found = std::ranges::find_if(items, match);
    return found == items.end() ? nullptr : *found;
}

}  // namespace

void RolePackage::Describe(Fields<RolePackage>& fields) {
    fields.Add("money", &RolePackage::money);
}

// Filters a copy, so the stored slots keep the indices that GetWeapon uses.
std::vector<Ref<GWeaponBase>> RolePackage::Weapons() const {
    std::vector<Ref<GWeaponBase>> living = weapons;
    std::erase(living, nullptr);
    return living;
}

Ref<GWeaponBase> RolePackage::GetWeapon(int index) const {
    // std::ssize is signed, so no negative index turns into a huge unsigned one; an index outside
    // the list gives null.
    return index >= 0 && index < std::ssize(weapons) ? weapons[index] : nullptr;
}

void RolePackage::AddWeapon(Ref<GWeaponBase> obj) {
    // Replaces the whole list but leaves currentHandGun as it was.
    weapons = {obj};
}

void RolePackage::RemoveWeapon(Ref<GWeaponBase> obj) {
    std::erase(weapons, obj);
}

bool RolePackage::IsMineProsthesis(Ref<GProsthesisAbs> obj) const {
    // The test for null comes first, because an emptied entry in a list would otherwise match a
    // null argument.
    return obj && (std::ranges::count(equipProsthesis, obj) > 0 || std::ranges::count(prosthesis, obj) > 0);
}

Ref<GProsthesisAbs> RolePackage::GetEquipProsthesisByID(const std::string& id) const {
    return FirstOf(equipProsthesis, HasID(id));
}

Ref<GProsthesisAbs> RolePackage::GetLastProByID(const std::string& id) const {
    // New items are at the back, so the reversed walk finds the latest of several worn items with
    // this id.
    return FirstOf(std::views::reverse(equipProsthesis), HasID(id));
}

Ref<GProsthesisAbs> RolePackage::GetEquipProBySite(int index) const {
    return FirstOf(equipProsthesis, [index](Ref<GProsthesisAbs> item) { return item && item->siteIndex == index; });
}

int RolePackage::GetEquipProsthesisCountByID(const std::string& id) const {
    return static_cast<int>(std::ranges::count_if(equipProsthesis, HasID(id)));
}

void RolePackage::AddProsthesis(Ref<GProsthesisAbs> obj) {
    if (!obj) return;
    currentProID = obj->ID;
    obj->SetState(GoodState::PACKAGE);
    prosthesis.push_back(obj);
    // Sent last, so listeners find the item already in the list and in its new state.
    Msg::RolePackageAddPro.Send(obj);
}

// Sets the state and announces the fitting; this method itself moves nothing between the two
// lists.
void RolePackage::EquipPro(Ref<GProsthesisAbs> obj) {
    if (!obj) return;
    obj->SetState(GoodState::EQUIP);
    Msg::RoleEquipPro.Send(obj, this);
}

void RolePackage::EquipPro(const std::string& id) {
    // An id that is not carried gives null, which the overload ignores.
    EquipPro(FirstOf(prosthesis, HasID(id)));
}

void RolePackage::EquipPro(const std::string& id, int index) {
    // Only a broken item gives up its site, and that has left the body already.
    TakeOut(equipProsthesis, GetEquipProBySite(index));
    if (const Ref<GProsthesisAbs> item = FirstOf(prosthesis, HasID(id))) {
        // The site is set before the fitting, so whoever hears of it can already read where the
        // item goes.
        item->siteIndex = index;
        EquipPro(item);
    }
}

void RolePackage::EquipAllPro() {
    // Walks a copy, since a listener to the fitting may change the carried list.
    for (const Ref<GProsthesisAbs> item : Items(prosthesis)) EquipPro(item);
}

void RolePackage::RemoveProsthesisToPackage(Ref<GProsthesisAbs> obj) {
    if (!obj) return;
    prosthesis.push_back(obj);
    TakeOut(equipProsthesis, obj);
    obj->RemoveFromBody();
    obj->SetState(GoodState::PACKAGE);
}

void RolePackage::DropProsthesis(Ref<GProsthesisAbs> obj, Vector3 dir) {
    if (!obj) return;
    // The item may be in either list; TakeOut does nothing where it is missing.
    TakeOut(prosthesis, obj);
    TakeOut(equipProsthesis, obj);
    obj->DropDown();

    const Vector3 start = Util::SetPosZ(GetTransform()->Position(), fallingDepth);
    PutInRoom(obj, start);
    // The landing point is 0.3 below the start: from a height of 2 the item falls to 1.7. The
    // callback tests the item again because it may be destroyed before it lands.
    EntityFallScript::Drop(obj, {dir.x, tossSpeed, 0}, start - Vector3(0, fallHeight, 0), [obj] {
        if (!obj) return;
        obj->CalZPos();
        obj->FloatGroundAnima();
    });
    Msg::RoleDropPro.Send(obj, this);
}

void RolePackage::RemoveProsthesisFromPack(Ref<GProsthesisAbs> obj) {
    if (!obj) return;
    // Only the carried list is searched, so a worn item must go through DropProsthesis instead.
    TakeOut(prosthesis, obj);
    obj->SetState(GoodState::FREE);
    PutInRoom(obj, GetTransform()->Position());
    Msg::RoleDropPro.Send(obj, this);
}

void RolePackage::HitAllEquipProsthesis() {
    // A copy again, as a hit may take an item off the body.
    for (const Ref<GProsthesisAbs> item : Items(equipProsthesis)) {
        if (item) item->Hit();
    }
}

void RolePackage::DestroyAllProsthesis() {
    for (const Items* items : {&equipProsthesis, &prosthesis}) {
        for (const Ref<GProsthesisAbs> item : *items) {
            if (item) item->GetSceneObject()->Destroy();
        }
    }
}

// Removes the first match only and keeps the order of the rest, on which the oldest-first searches
// depend.
void RolePackage::TakeOut(Items& items, Ref<GProsthesisAbs> obj) {
    const auto found = std::ranges::find(items, obj);
    if (found != items.end()) items.erase(found);
}

void RolePackage::PutInRoom(Ref<GProsthesisAbs> obj, Vector3 position) {
    GameMgr::AddEntityToRoom(obj->GetSceneObject());
    obj->GetTransform()->SetPosition(position);
    obj->SetVisible(true);
    obj->SetActive(true);
}
