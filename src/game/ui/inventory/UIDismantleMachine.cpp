/*
 * Fills the slots below itemsTrans from the player's package and empties them again on closing.
 * The string given to Open picks both the title and the list, and travels on to each filled slot,
 * which uses it to choose the item to hand over. A RoleEquipPro message fills the slots anew while
 * the screen is active.
 */
#include "game/ui/inventory/UIDismantleMachine.h"

#include "engine/ui/Label.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RolePackage.h"
#include "game/ui/inventory/InventoryNodes.h"
#include "game/ui/inventory/UIDismantleMachineItem.h"

REGISTER_COMPONENT(UIDismantleMachine);

void UIDismantleMachine::Describe(Fields<UIDismantleMachine>& fields) {
    fields.Inherit<UIBase>()
        .Add("itemsTrans", &UIDismantleMachine::itemsTrans)
        .Add("titleText", &UIDismantleMachine::titleText);
}

void UIDismantleMachine::OnFirstFrame() {
    MessageCenter::RegisterResquest(Msg::RoleEquipPro, {this, &UIDismantleMachine::OnItemFitted});
}

void UIDismantleMachine::Open(const Boxed& param) {
    UIBase::Open(param);
    // Must be set before FillSlots, which reads the mode from here.
    openType = Util::ObjConvertToStr(param);
    FillSlots();
}

void UIDismantleMachine::Close() {
    UIBase::Close();
    InventoryNodes::CloseDescription();
    ResetSlots();
}

void UIDismantleMachine::OnItemFitted(const Payload& msg) {
    if (Msg::RoleEquipPro.Holds<0>(msg) && Msg::RoleEquipPro.Holds<1>(msg) && ActiveSelf()) FillSlots();
}

std::vector<Ref<UIDismantleMachineItem>> UIDismantleMachine::Slots() const {
    // Inactive slots are included, so a hidden one is reset and filled too.
    return itemsTrans->GetComponentsInChildren<UIDismantleMachineItem>(Inactive::Include);
}

void UIDismantleMachine::ResetSlots() {
    for (const auto& slot : Slots()) slot->Reset();
}

void UIDismantleMachine::FillSlots() {
    // Comes before the early return, so that a missing package or an unknown mode leaves empty
    // slots and not the previous items.
    ResetSlots();
    const auto package = InventoryNodes::PlayerPackage();
    const bool selling = openType == sellMode;
    if (!package || (!selling && openType != takeOffMode)) return;

    titleText->SetText(GAssetMgr::GetIntStr(selling ? "ui_sell" : "ui_dismantle"));
    const auto& items = selling ? package->Prosthesis() : package->EquipProsthesis();
    const auto slots = Slots();
    // The shorter list sets the limit: 3 items in 8 slots leave five empty, and of 10 items the
    // last two are not shown.
    for (std::size_t i = 0; i < std::min(items.size(), slots.size()); ++i) {
        slots[i]->ProInit(items[i], openType);
        slots[i]->UpdateUI();
    }
}
