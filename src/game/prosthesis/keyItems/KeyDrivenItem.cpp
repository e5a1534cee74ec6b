/*
 * Turns wearing an item into input bindings and back. SetUpToBody binds the ids, a fired id goes
 * through Fire, which checks InPlay before it reaches the derived OnKey, and RemoveFromBody takes
 * back the open changes, then hands the ids on or removes them. Press enters by the same ids.
 */
#include "game/prosthesis/keyItems/KeyDrivenItem.h"

#include "game/core/Core.h"
#include "game/roles/RolePackage.h"

void KeyDrivenItem::SetUpToBody() {
    GProsthesisAbs::SetUpToBody();
    if (HasWearer() && OwnerRoleType() == RoleTypeEnum::PLAYER) Bind();
}

void KeyDrivenItem::RemoveFromBody() {
    GProsthesisAbs::RemoveFromBody();
    changes.TakeBackAll();
    // A copy that never bound, such as one on an enemy, stops here; otherwise it would remove ids
    // that the player's copy still uses.
    if (!std::exchange(bound, false)) return;
    if (const auto other = OtherWornCopy()) return other->Bind();
    for (const Binding& binding : Bindings()) GInputMgr::RemoveInput(binding.id);
}

void KeyDrivenItem::Bind() {
    bound = true;
    for (const Binding& binding : Bindings()) {
        const CallType type = binding.type;
        GInputMgr::AddInput(binding.id, Key(), type, {this, [this, type] { Fire(type); }});
    }
}

void KeyDrivenItem::Fire(CallType type) {
    if (InPlay()) OnKey(type);
}

bool KeyDrivenItem::InPlay() const {
    return HasWearer() && rolePro->Alive() && GInputMgr::TouchEnable() && !GameMgr::GamePause();
}

void KeyDrivenItem::Press(CallType type) const {
    for (const Binding& binding : Bindings()) {
        if (binding.type == type) GInputMgr::InputAction(binding.id);
    }
}

Ref<KeyDrivenItem> KeyDrivenItem::OtherWornCopy() const {
    if (!rolePackage) return {};
    for (const auto& worn : rolePackage->EquipProsthesis()) {
        const auto copy = worn ? worn.As<KeyDrivenItem>() : nullptr;
        // Skipping this item itself makes the search work whether or not the package still lists
        // it.
        if (copy && copy != this && copy->ID == ID) return copy;
    }
    return {};
}

std::vector<Ref<KeyDrivenItem>> KeyDrivenItem::WornBy(Ref<RoleProperty> role) {
    std::vector<Ref<KeyDrivenItem>> items;
    const auto package = role ? role->GetComponent<RolePackage>() : nullptr;
    if (!package) return items;
    for (const auto& worn : package->EquipProsthesis()) {
        const auto item = worn ? worn.As<KeyDrivenItem>() : nullptr;
        // Two copies share an ID, so the first one worn stands for both.
        if (item && std::ranges::none_of(items, [&](auto other) { return other->ID == item->ID; }))
            items.push_back(item);
    }
    return items;
}
