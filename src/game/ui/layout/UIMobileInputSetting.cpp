#include "game/ui/layout/UIMobileInputSetting.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/screen/FitSolution.h"
#include "game/ui/popups/TextDesStu.h"

REGISTER_COMPONENT(UIMobileInputSetting);

namespace {

constexpr float toggleTipSeconds = 5, saveTipSeconds = 2;
constexpr Vector3 tipOffset{0, 0.1f, 0};

Vector2 CanvasPoint(const PointerEvent& event) {
    return FitSolution::ScreenToUIPoint(event.position);
}

// Counts the node's own scale but not that of its parents: a node 400 wide at scale 0.5 takes up
// 200.
Vector2 ScaledSize(const RectNode& rect) {
    return rect.Size() * Vector2(rect.GetTransform()->LocalScale());
}

}  // namespace

void UIMobileInputSetting::Describe(Fields<UIMobileInputSetting>& fields) {
    fields.Inherit<UIBase>()
        .Add("editView", &UIMobileInputSetting::editView)
        .Add("editViewImg", &UIMobileInputSetting::editViewImg)
        .Add("volumeBtnAdd", &UIMobileInputSetting::volumeBtnAdd)
        .Add("volumeBtnMin", &UIMobileInputSetting::volumeBtnMin)
        .Add("alphaBtnAdd", &UIMobileInputSetting::alphaBtnAdd)
        .Add("alphaBtnMin", &UIMobileInputSetting::alphaBtnMin)
        .Add("volumeText", &UIMobileInputSetting::volumeText)
        .Add("alphaText", &UIMobileInputSetting::alphaText)
        .Add("saveBtn", &UIMobileInputSetting::saveBtn)
        .Add("resetBtn", &UIMobileInputSetting::resetBtn)
        .Add("quitBtn", &UIMobileInputSetting::quitBtn)
        .Add("jumpBtn", &UIMobileInputSetting::jumpBtn)
        .Add("reloadBtn", &UIMobileInputSetting::reloadBtn)
        .Add("jumpItem", &UIMobileInputSetting::jumpItem)
        .Add("reloadItem", &UIMobileInputSetting::reloadItem);
}

void UIMobileInputSetting::OnFirstFrame() {
    // Read once, so OnPanelUp later measures against the screen size of this first frame.
    uiScreenSize = FitSolution::deviceUIScreen;
    // Puts the panel's upper edge on the screen's upper edge, with positions counted from the
    // centre: on a screen 1080 high, a panel 300 high goes to 540 - 150 = 390.
    editView->SetAnchoredPosition({0, uiScreenSize.y / 2 - ScaledSize(*editView).y / 2});

    if (const auto black = editView->GetTransform()->Find("black")) {
        if (const auto handle = black->GetComponent<UIEventListenItem>()) {
            handle->pointerDown = {this, &UIMobileInputSetting::OnPanelDown};
            handle->drag = {this, &UIMobileInputSetting::OnPanelDrag};
            handle->pointerUp = {this, &UIMobileInputSetting::OnPanelUp};
        }
    }
    saveBtn->pointerClick = {this, &UIMobileInputSetting::Save};
    resetBtn->pointerClick = {this, &UIMobileInputSetting::Reset};
    quitBtn->pointerClick = {this, &UIMobileInputSetting::Quit};
    volumeBtnAdd->pointerClick = {this, [this] { ChangeNumber("scale", step); }};
    volumeBtnMin->pointerClick = {this, [this] { ChangeNumber("scale", -step); }};
    alphaBtnAdd->pointerClick = {this, [this] { ChangeNumber("alpha", step); }};
    alphaBtnMin->pointerClick = {this, [this] { ChangeNumber("alpha", -step); }};
    // The key and the tip are string literals, so the click handlers can keep the bare pointers
    // for as long as they live.
    for (const auto& [row, key, tip] :
         {std::tuple{jumpBtn, "jump", "ui_mobileJumpTip"}, {reloadBtn, "reload", "ui_mobileReloadTip"}}) {
        const auto box = row->Find("box");
        if (const auto button = box ? box->GetComponent<UIEventListenItem>() : nullptr)
            button->pointerClick = {this, [this, key, tip] { ToggleButton(key, tip); }};
    }

    GTransformExtensions::RegisterMsg(this, Msg::MobileInputSettingItemSel, &UIMobileInputSetting::OnItemSelected);
    ViewInit();
    FindTarget();
}

void UIMobileInputSetting::ShowButtonRow(Ref<Transform> row, Ref<UIMobileInputSettingItem> item, const char* key) {
    const auto enable = MobileInputDataMgr::GetFlag(key, "enable");
    if (!enable) return;
    // The mark says that the button is hidden.
    if (const auto arrow = row->Find("box/arrow")) arrow->SetActive(!*enable);
    item->SetActive(*enable);
    if (*enable) {
        item->UpdateView();
        item->SelItem(false);
    } else if (item == target) {
        // A hidden control must not stay chosen, or the size and opacity buttons would go on
        // changing something out of sight.
        FindTarget();
    }
}

void UIMobileInputSetting::ViewInit() {
    ShowButtonRow(jumpBtn, jumpItem, "jump");
    ShowButtonRow(reloadBtn, reloadItem, "reload");
}

// If "shoot" or its component is not found, the earlier target stays, and that may be null.
void UIMobileInputSetting::FindTarget() {
    const auto shoot = mainTran ? mainTran->Find("shoot") : nullptr;
    if (const auto item = shoot ? shoot->GetComponent<UIMobileInputSettingItem>() : nullptr) Select(item);
}

void UIMobileInputSetting::Select(Ref<UIMobileInputSettingItem> item) {
    target = item;
    item->SelItem(true);
    UpdateMobileView(item->InputKey());
}

void UIMobileInputSetting::UpdateMobileView(const std::string& key) {
    if (!MobileInputDataMgr::GetJsonNodeByKey(key)) return;
    // Limits only what is shown: a stored 130 reads "100%" and stays 130 until a button changes
    // it.
    const auto percent = [](int value) { return std::to_string(std::clamp(value, 0, 100)) + "%"; };
    if (const auto alpha = MobileInputDataMgr::GetNumber(key, "alpha")) alphaText->SetText(percent(*alpha));
    if (const auto scale = MobileInputDataMgr::GetNumber(key, "scale")) volumeText->SetText(percent(*scale));
}

void UIMobileInputSetting::OnItemSelected(const Payload& msg) {
    if (const auto item = Msg::MobileInputSettingItemSel.Get<0>(msg)) {
        target = item;
        UpdateMobileView(item->InputKey());
    }
}

void UIMobileInputSetting::ChangeNumber(const char* field, int delta) {
    if (!target) return;
    const auto value = MobileInputDataMgr::GetNumber(target->InputKey(), field);
    if (!value) return;
    // A step cut off at the limit is not remembered: 95 plus 10 gives 100, and 10 less then gives
    // 90, not 85.
    MobileInputDataMgr::SetNumber(target->InputKey(), field, std::clamp(*value + delta, 0, 100));
    UpdateMobileView(target->InputKey());
    target->UpdateView();
}

void UIMobileInputSetting::ToggleButton(const char* key, const char* tip) {
    if (!MobileInputDataMgr::GetJsonNodeByKey(key)) return;
    // A missing flag counts as hidden, so the first tap on such a button stores true.
    const bool enable = !MobileInputDataMgr::GetFlag(key, "enable").value_or(false);
    MobileInputDataMgr::SetFlag(key, "enable", enable);
    // Has to follow SetFlag, as it reads the flag back from the layout.
    ViewInit();
    if (enable) Tip(tip, toggleTipSeconds);
}

// Only a save that reached the device says so.
void UIMobileInputSetting::Save() {
    if (!touchEnable) return;
    LockBriefly();
    const bool saved = MobileInputDataMgr::SaveToLocal();
    if (saved) Msg::mobileInputDataSaveSuc.Send();
    Tip(saved ? "ui_saveSuccess" : "ui_saveFailed", saveTipSeconds);
}

// The live controls keep the old layout until the next save.
void UIMobileInputSetting::Reset() {
    if (!touchEnable) return;
    LockBriefly();
    // Comes before the views are refreshed, since UpdateView reads whatever the layout data holds
    // at that moment.
    MobileInputDataMgr::ClearLocalData();
    for (const auto item : GetComponentsInChildren<UIMobileInputSettingItem>()) {
        item->UpdateView();
        item->SelItem(false);
    }
    ViewInit();
    FindTarget();
}

void UIMobileInputSetting::Quit() {
    // Messages, timers and tweens are dropped before the object goes, as their callbacks point
    // back to this component. The timer that ends the lock is one of them.
    GTransformExtensions::ClearRegisterAllMsg(this);
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    // Also ends a running glide, which OnPanelUp ties to this transform.
    Tweens::KillTarget(GetTransform());
    Close();
    GetSceneObject()->Destroy();
}

// Taps on save or reset during the lock are dropped, not queued. The other buttons do not look at
// the flag.
void UIMobileInputSetting::LockBriefly() {
    touchEnable = false;
    GBehaviourExtension::TimeCorCall(
        this, lockSeconds, [this] { touchEnable = true; }, 1, true);
}

void UIMobileInputSetting::Tip(const std::string& textKey, float seconds) {
    Msg::ShowTextDesInfo.Send(TextDesStu{.pos = GetTransform()->Position() + tipOffset,
                                         .des = GAssetMgr::GetIntStr(textKey),
                                         .align = "middle",
                                         .showTime = seconds});
}

void UIMobileInputSetting::OnPanelDown(const PointerEvent& event) {
    // Keeps the grip, so that the panel does not jump to the finger. Pressed at (100, 50) with the
    // panel at (80, 20), the offset is (20, 30); a drag to (130, 60) then puts the panel at (110,
    // 30).
    startPos = CanvasPoint(event) - editView->AnchoredPosition();
}

void UIMobileInputSetting::OnPanelDrag(const PointerEvent& event) {
    editView->SetAnchoredPosition(CanvasPoint(event) - startPos);
}

// A panel that was let go partly off the screen glides back until it touches the edge.
void UIMobileInputSetting::OnPanelUp() {
    // The farthest the panel's middle may lie from the centre: 960 - 300 = 660 for a panel 600
    // wide on a screen of 1920. A panel larger than the screen would give a negative room and turn
    // the clamp's bounds round; with 0 it is centred instead.
    const Vector2 room = glm::max(uiScreenSize / 2.0f - ScaledSize(*editView) / 2.0f, Vector2(0));
    const Vector2 at = editView->AnchoredPosition(), inside = glm::clamp(at, -room, room);
    if (at == inside) return;
    // Keeps a new drag from pulling against the glide; the end of the glide turns it on again.
    editViewImg->SetReceivesPointer(false);
    editView->TweenAnchoredPosition(inside, glideSeconds)
        .Unscaled()
        .SetTarget(GetTransform())
        .OnComplete([image = editViewImg] {
            if (image) image->SetReceivesPointer(true);
        });
}
