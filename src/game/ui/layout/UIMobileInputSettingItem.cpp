#include "game/ui/layout/UIMobileInputSettingItem.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/screen/FitSolution.h"
#include "game/ui/controls/ControlLayout.h"

REGISTER_COMPONENT(UIMobileInputSettingItem);

namespace {

constexpr int mostThousandths = 1000;

}  // namespace

void UIMobileInputSettingItem::Describe(Fields<UIMobileInputSettingItem>& fields) {
    fields.Add("inputKey", &UIMobileInputSettingItem::inputKey)
        .Add("nodeRectTransform", &UIMobileInputSettingItem::nodeRectTransform)
        .Add("canvasGroup", &UIMobileInputSettingItem::canvasGroup);
}

void UIMobileInputSettingItem::OnFirstFrame() {
    UpdateView();
    if (const auto button = nodeRectTransform->GetComponent<UIEventListenItem>()) {
        button->pointerDown = {this, &UIMobileInputSettingItem::OnDown};
        button->drag = {this, &UIMobileInputSettingItem::OnDrag};
        button->pointerUp = {this, &UIMobileInputSettingItem::OnUp};
    }
    GTransformExtensions::RegisterMsg(this, Msg::MobileInputSettingItemSel, &UIMobileInputSettingItem::OnSelected);
}

void UIMobileInputSettingItem::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

void UIMobileInputSettingItem::UpdateView() {
    // Without an entry the node keeps its present look. The three parts below are optional too,
    // each on its own.
    if (!MobileInputDataMgr::GetJsonNodeByKey(inputKey)) return;
    const ControlLayout layout = ControlLayout::Of(inputKey);
    if (layout.position) nodeRectTransform->SetAnchoredPosition(*layout.position);
    if (layout.opacity) canvasGroup->SetAlpha(*layout.opacity);
    // The scale goes on this object, while the position goes on the node.
    if (layout.scale) GetTransform()->SetLocalScale(*layout.scale);
}

void UIMobileInputSettingItem::SelItem(bool value) {
    if (const auto sel = GetTransform()->Find("sel")) sel->SetActive(value);
}

void UIMobileInputSettingItem::OnDown(const PointerEvent& event) {
    Msg::MobileInputSettingItemSel.Send(Ref(this));
    startPos = FitSolution::ScreenToUIPoint(event.position) - nodeRectTransform->AnchoredPosition();
}

void UIMobileInputSettingItem::OnDrag(const PointerEvent& event) {
    nodeRectTransform->SetAnchoredPosition(FitSolution::ScreenToUIPoint(event.position) - startPos);
}

void UIMobileInputSettingItem::OnUp() {
    if (!MobileInputDataMgr::GetNumber(inputKey, "posx") || !MobileInputDataMgr::GetNumber(inputKey, "posy")) return;
    // The place is stored in thousandths of half the screen, so it does not depend on the screen's
    // size: (480, -270) with a half screen of (960, 540) becomes (500, -500).
    const Vector2 share = nodeRectTransform->AnchoredPosition() / FitSolution::deviceUIHalfScreen * 1000.0f;
    const auto thousandths = [](float value) {
        // Drops the fraction and keeps a node let go beyond the edge within the limits.
        return std::clamp(static_cast<int>(value), -mostThousandths, mostThousandths);
    };
    MobileInputDataMgr::SetNumber(inputKey, "posx", thousandths(share.x));
    MobileInputDataMgr::SetNumber(inputKey, "posy", thousandths(share.y));
    UpdateView();
}

void UIMobileInputSettingItem::OnSelected(const Payload& msg) {
    if (const auto item = Msg::MobileInputSettingItemSel.Get<0>(msg)) SelItem(item == Ref(this));
}
