/*
 * Turns a press that lasts long enough into a message that hands the slot's item over. BeginHold
 * starts a tween that raises the gauge, and its completion calls HandOver; EndHold stops it and
 * lets the gauge run back. Both tweens have the slot's transform as their target, so a single
 * KillTarget call stops whichever is running. The screen calls ProInit and then UpdateUI to fill a
 * slot, and Reset to empty it.
 */
#include "game/ui/inventory/UIDismantleMachineItem.h"

#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RolePackage.h"
#include "game/ui/base/UIEventListenItem.h"
#include "game/ui/inventory/InventoryNodes.h"
#include "game/ui/inventory/UIDismantleMachine.h"

REGISTER_COMPONENT(UIDismantleMachineItem);

namespace {

constexpr float holdSeconds = 1;
constexpr float runBackSeconds = 0.5f;
constexpr Vector3 dropDirection{1, 0, 0};
constexpr Vector3 descriptionOffset{0.4f, 0.8f, 0};

// A finger on a slot must not work the sticks under it.
void HoldSticks(bool held) {
    Msg::UIViewOpen.Send(held);
    GInputMgr::SetTouchEnable(!held);
}

}  // namespace

void UIDismantleMachineItem::OnFirstFrame() {
    const auto listener = GetComponent<UIEventListenItem>();
    if (!listener) return;
    listener->pointerDown = {this, &UIDismantleMachineItem::BeginHold};
    listener->pointerUp = {this, &UIDismantleMachineItem::EndHold};
    listener->pointerEnter = [this] {
        // The item is looked up when the pointer enters, so the handlers set here stay right when
        // the slot is filled again.
        if (prosthesisAbs)
            InventoryNodes::ShowDescription(prosthesisAbs->ID, GetTransform()->Position() + descriptionOffset);
    };
    listener->pointerExit = [this] {
        if (prosthesisAbs) InventoryNodes::CloseDescription();
    };
}

void UIDismantleMachineItem::ProInit(Ref<GProsthesisAbs> pro, const std::string& type) {
    prosthesisAbs = pro;
    itemType = type;
}

void UIDismantleMachineItem::UpdateUI() {
    if (prosthesisAbs) ShowIcon(prosthesisAbs);
}

void UIDismantleMachineItem::Reset() {
    ShowIcon(nullptr);
    prosthesisAbs = nullptr;
    // Stops a hold that is still running, which would otherwise hand over the former item after
    // the slot was emptied.
    Tweens::KillTarget(GetTransform());
    Gauge()->SetFillAmount(0);
    // The tween killed above may be the one whose completion sets this flag, so it has to be set
    // here or the slot would stay blocked.
    touchEnable = true;
}

void UIDismantleMachineItem::BeginHold() {
    // Comes before the checks because EndHold gives the sticks back in any case, also for an empty
    // slot.
    HoldSticks(true);
    const auto package = InventoryNodes::PlayerPackage();
    if (!prosthesisAbs || !prosthesisAbs->CanDrop() || !package) return;

    // Of several worn copies the last one goes, since the first one carries their handlers.
    const bool worn = itemType == UIDismantleMachine::takeOffMode;
    const auto item = worn ? package->GetLastProByID(prosthesisAbs->ID) : prosthesisAbs;
    if (!item || !touchEnable) return;

    Tweens::KillTarget(GetTransform());
    Gauge()->SetFillAmount(0);
    // The item is fixed at the press and goes along with the callback.
    Gauge()->TweenFillAmount(1, holdSeconds).SetTarget(GetTransform()).OnComplete([this, item] { HandOver(item); });
}

void UIDismantleMachineItem::EndHold() {
    HoldSticks(false);
    if (!touchEnable) return;

    // Also when the gauge has not begun to rise: a tap within one frame is no hold.
    Tweens::KillTarget(GetTransform());
    // Also the way out after a completed hold, since HandOver has put the gauge back to 0. A gauge
    // let go at 0.4 goes on to the run-back below.
    if (Gauge()->FillAmount() <= 0) return;
    touchEnable = false;
    Gauge()->TweenFillAmount(0, runBackSeconds).SetTarget(GetTransform()).OnComplete([this] { touchEnable = true; });
}

void UIDismantleMachineItem::HandOver(Ref<GProsthesisAbs> item) {
    Gauge()->SetFillAmount(0);
    ShowIcon(nullptr);
    if (!item) return;
    // The item's state at this moment picks the message, not the mode of the screen. An item in
    // neither state sends nothing.
    if (item->State() == GoodState::EQUIP) {
        Msg::MachineTakeProsthesisDrop.Send(item, dropDirection);
    } else if (item->State() == GoodState::PACKAGE) {
        Msg::MachineTakeProsthesisRemove.Send(item, dropDirection);
    }
}

void UIDismantleMachineItem::ShowIcon(Ref<GProsthesisAbs> item) {
    const auto icon = InventoryNodes::ImageAt(GetTransform(), "icon");
    icon->SetSprite(item ? item->GetRenderSprite() : nullptr);
    icon->SetColor(item ? Color::White() : Color{0, 0, 0, 0});
}

Ref<Image> UIDismantleMachineItem::Gauge() const {
    return InventoryNodes::ImageAt(GetTransform(), "process");
}
