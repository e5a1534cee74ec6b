/*
 * Draws a package's weapons and carried items into the child slots of two containers and lets the
 * items be dragged. A press shows the floating picture, hides the one in the slot and sends the
 * icon; a release sends the same icon again. Whoever judges the drop answers with
 * UIPackagePanelSetUp, and a refusal brings the slot's picture back. Init has to come before
 * enabling, since OnEnable does nothing without a package.
 */
#include "game/ui/inventory/UIPackagePanel.h"

#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RolePackage.h"
#include "game/ui/base/UIEventListenItem.h"
#include "game/ui/inventory/InventoryNodes.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(UIPackagePanel);

namespace {

void ShowAtNativeSize(Ref<Transform> node, const Sprite* icon) {
    const auto image = node ? node->GetComponent<Image>() : nullptr;
    if (!image) return;
    image->SetSprite(icon);
    // Takes the size from the sprite set just before, so the order of the two calls matters.
    image->SetNativeSize();
}

// The two children of a slot's "render" are the icon's shadow and the icon.
void FillSlot(Ref<Transform> slot, const Sprite* icon) {
    const auto render = slot->Find("render");
    if (!render) return;
    render->SetActive(true);
    ShowAtNativeSize(render->Child(0), icon);
    ShowAtNativeSize(render->Child(1), icon);
}

}  // namespace

void UIPackagePanel::Describe(Fields<UIPackagePanel>& fields) {
    fields.Add("weaponsTran", &UIPackagePanel::weaponsTran)
        .Add("prosthesisTran", &UIPackagePanel::prosthesisTran)
        .Add("selectItem", &UIPackagePanel::selectItem);
}

void UIPackagePanel::OnFirstFrame() {
    const auto onVerdict = [this](const Payload& verdict) {
        // Only a verdict that holds false restores the picture. The exchange forgets the slot at
        // once, so a second refusal changes nothing.
        if (Msg::UIPackagePanelSetUp.Holds<0>(verdict) && !Msg::UIPackagePanelSetUp.Get<0>(verdict) && selItem)
            std::exchange(selItem, nullptr)->SetActive(true);
    };
    MessageCenter::RegisterResquest(Msg::UIPackagePanelSetUp, {this, onVerdict});
}

void UIPackagePanel::OnEnable() {
    if (!playerRolePackage) return;

    int index = 0;
    for (const auto& weapon : playerRolePackage->Weapons()) {
        if (const auto slot = weaponsTran->Child(index++))
            FillSlot(slot, GAtlasSpriteLoad::LoadAtlasSprite("animaAtlas/gunAnimaAtlas", weapon->Name()));
    }
    index = 0;
    for (const auto& item : playerRolePackage->Prosthesis()) {
        const auto slot = prosthesisTran->Child(index++);
        // The index has already moved on, so an empty entry still uses up its slot: with the
        // second of three items missing, the third goes to child 2.
        if (!slot || !item) continue;
        MakeDraggable(slot, item->GetRenderSprite());
        if (const auto back = slot->GetComponent<Image>()) back->SetColor(Color::White());
        FillSlot(slot, item->GetRenderSprite());
    }
}

void UIPackagePanel::MakeDraggable(Ref<Transform> slot, const Sprite* icon) {
    const auto listener = slot->GetComponent<UIEventListenItem>();
    if (!listener) return;

    // Assigning replaces the handlers of the previous enabling, whose captured icon may belong to
    // another item.
    listener->pointerDown = [this, slot, icon](const PointerEvent& event) {
        selectItem->SetActive(true);
        ShowAtNativeSize(selectItem->Find("Image"), icon);
        InventoryNodes::MoveToPointer(selectItem, event.position);
        Msg::UIRoleRanelBoxSelDown.Send(icon);
        // Kept for the verdict handler, which needs to know whose picture to show again.
        selItem = slot->Find("render");
        GObjectExtensions::SetSelfActive(selItem, false);
    };
    listener->drag = [this](const PointerEvent& event) { InventoryNodes::MoveToPointer(selectItem, event.position); };
    listener->pointerUp = [this, icon] {
        selectItem->SetActive(false);
        Msg::UIRoleRanelBoxSelUp.Send(icon);
    };
}
