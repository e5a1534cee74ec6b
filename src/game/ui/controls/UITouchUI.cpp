/*
 * Turns presses on the on-screen buttons into game input, and shows, hides and places those
 * buttons as messages arrive. The first frame wires the buttons, subscribes to the messages and
 * applies the stored layout once; a later save of the layout runs the same UpdateView. The panel
 * buttons go through GInputMgr by id, the others through PlayerInputAdapter as commands.
 */
#include "game/ui/controls/UITouchUI.h"

#include "engine/ui/Graphic.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/ui/controls/ControlLayout.h"

REGISTER_COMPONENT(UITouchUI);

namespace {

using Command = PlayerInputAdapter::PlayerInputType;

// The closure keeps the bare pointer, so the id must outlive the button. The callers pass string
// literals.
void BindToggle(UIEventListenItem& button, const char* inputId) {
    button.pointerDown = [inputId] {
        AudioMgr::PlayOneShoot("click_1");
        GInputMgr::InputAction(inputId);
    };
}

// These buttons lie on the aiming half of the screen, so firing rests while one is held.
void BindCommand(UIEventListenItem& button, Command command) {
    button.pointerDown = [command] {
        PlayerInputAdapter::SetRightTouchEnable(false);
        PlayerInputAdapter::Execute(command);
    };
    button.pointerUp = [] { PlayerInputAdapter::SetRightTouchEnable(true); };
}

}  // namespace

void UITouchUI::Describe(Fields<UITouchUI>& fields) {
    fields.Inherit<UIBase>()
        .Add("settingBtn", &UITouchUI::settingBtn)
        .Add("roleIntoBtn", &UITouchUI::roleIntoBtn)
        .Add("jumpBtn", &UITouchUI::jumpBtn)
        .Add("pickBtn", &UITouchUI::pickBtn)
        .Add("reloadBtn", &UITouchUI::reloadBtn);
}

void UITouchUI::OnFirstFrame() {
    BindToggle(*roleIntoBtn, "RoleInfo");
    BindToggle(*settingBtn, "gameSettingView");
    BindCommand(*jumpBtn, Command::JUMP);
    BindCommand(*pickBtn, Command::PICK);
    BindCommand(*reloadBtn, Command::RELOAD);

    GTransformExtensions::RegisterMsg(this, Msg::AreaTrigger, &UITouchUI::OnAreaTrigger);
    GTransformExtensions::RegisterMsg(this, Msg::UIViewTouchEnable, &UITouchUI::OnTouchEnable);
    GTransformExtensions::RegisterMsg(this, Msg::mobileInputDataSaveSuc, &UITouchUI::UpdateView);
    UpdateView();
}

void UITouchUI::UpdateView() {
    SetBtnView(ControlLayout::Of("jump"), *jumpBtn);
    SetBtnView(ControlLayout::Of("reload"), *reloadBtn);
}

// Without an enable value nothing is applied, even if the other fields are present. A disabled
// button is hidden and keeps its old position, scale and opacity.
void UITouchUI::SetBtnView(const ControlLayout& layout, UIEventListenItem& button) {
    if (!layout.enable) return;
    button.SetActive(*layout.enable);
    if (!*layout.enable) return;
    if (layout.position) RectNode::Of(button)->SetAnchoredPosition(*layout.position);
    if (layout.scale) button.GetTransform()->SetLocalScale(*layout.scale);
    if (!layout.opacity) return;
    // Only the alpha is replaced, so each part keeps its own tint.
    for (const auto part : button.GetComponentsInChildren<Graphic>(Inactive::Include))
        part->SetColor(part->GetColor().WithAlpha(*layout.opacity));
}

void UITouchUI::SceneEnter(UserViewSite viewSite) {
    // A run that is given up in front of the vending machine never steps away from it.
    if (viewSite != UserViewSite::WARGAME) pickBtn->SetActive(false);
    if (viewSite == UserViewSite::LOBBY) {
        Close();
    } else {
        Open();
    }
}

void UITouchUI::OnAreaTrigger(const Payload& msg) {
    // A message without its second value, or with another tag, leaves the button as it was.
    const auto [tag, inside] = Msg::AreaTrigger.Read(msg);
    if (Msg::AreaTrigger.Holds<1>(msg) && tag == "BoxTrigger") pickBtn->SetActive(inside);
}

void UITouchUI::OnTouchEnable(const Payload& msg) {
    const auto shown = msg[0].As<bool>();
    // This tests whether the payload holds a bool, not what it says: a false goes on and hides
    // both buttons.
    if (!shown) return;
    settingBtn->SetActive(*shown);
    roleIntoBtn->SetActive(*shown);
}
