/*
 * Lets an icon be dropped into one of a row of boxes. The hover handlers keep the box under the
 * pointer, OnPress keeps the sprite that was picked up, and OnRelease brings the two together.
 * Without a box or a matching sprite it sends a refusal.
 */
#include "game/ui/inventory/UIRolePanel.h"

#include "engine/render/Sprite.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/ui/base/UIEventListenItem.h"
#include "game/ui/inventory/InventoryNodes.h"

REGISTER_COMPONENT(UIRolePanel);

namespace {

constexpr float hoverScale = 1.1f;

}  // namespace

void UIRolePanel::Describe(Fields<UIRolePanel>& fields) {
    fields.Add("boxItems", &UIRolePanel::boxItems);
}

void UIRolePanel::OnFirstFrame() {
    MessageCenter::RegisterResquest(Msg::UIRoleRanelBoxSelDown, {this, &UIRolePanel::OnPress});
    MessageCenter::RegisterResquest(Msg::UIRoleRanelBoxSelUp, {this, &UIRolePanel::OnRelease});
    for (const auto& box : boxItems->Children()) {
        const auto listener = box->GetComponent<UIEventListenItem>();
        if (!listener) continue;
        listener->pointerEnter = [this, box] {
            box->SetLocalScale(Vector3(hoverScale));
            selItem = box;
        };
        listener->pointerExit = [this, box] {
            box->SetLocalScale(Vector3(1));
            // Another box may have been entered already, and must not be forgotten here.
            if (selItem == box) selItem = nullptr;
        };
    }
}

void UIRolePanel::OnPress(const Payload& msg) {
    // A press message without a sprite leaves the earlier one in place.
    if (Msg::UIRoleRanelBoxSelDown.Holds<0>(msg)) selSprite = Msg::UIRoleRanelBoxSelDown.Get<0>(msg);
}

void UIRolePanel::OnRelease(const Payload& msg) {
    // Sprites are compared by pointer. A release without values skips the comparison and keeps the
    // sprite.
    if (msg.Size() > 0 && selSprite != Msg::UIRoleRanelBoxSelUp.Get<0>(msg)) selSprite = nullptr;
    if (!selItem || !selSprite) {
        Msg::UIPackagePanelSetUp.Send(false);
        return;
    }
    InventoryNodes::SetActiveAt(selItem, "render", true);
    InventoryNodes::SetSpriteAt(selItem, "render/shadow", selSprite);
    InventoryNodes::SetSpriteAt(selItem, "render/render", selSprite);
}
