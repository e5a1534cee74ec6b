/*
 * Pauses the game while the menu is open and undoes that on closing. Open picks the buttons by the
 * view site it is given, fits the panel to them, then stops the game, touch input and the near
 * sound of the music; Close reverses these steps. Continue closes the menu, Settings leaves it
 * open, and the other two buttons change the scene after a delay.
 */
#include "game/ui/menus/UIGameSetting.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"

REGISTER_COMPONENT(UIGameSetting);

namespace {

constexpr Color highlight = Color::FromHex(0xa14d4a);  // 161, 77, 74
constexpr float pausedMusicBlend = 0.8f;               // The music sounds far off while the game is paused.

}  // namespace

void UIGameSetting::Describe(Fields<UIGameSetting>& fields) {
    fields.Inherit<UIBase>()
        .Add("btnsTrans", &UIGameSetting::btnsTrans)
        .Add("continueBtn", &UIGameSetting::continueBtn)
        .Add("settingBtn", &UIGameSetting::settingBtn)
        .Add("goBackToLandBtn", &UIGameSetting::goBackToLandBtn)
        .Add("goBackToLobbyBtn", &UIGameSetting::goBackToLobbyBtn);
}

void UIGameSetting::OnCreate() {
    UIBase::OnCreate();
    for (const Ref<Transform> child : btnsTrans->Children()) {
        const auto button = child->GetComponent<UIEventListenItem>();
        if (!button) continue;
        button->pointerEnter = {this, [this, child] { BtnViewCtr(child, true); }};
        button->pointerExit = {this, [this, child] { BtnViewCtr(child, false); }};
    }
    continueBtn->pointerClick = {this, &UIGameSetting::Continue};
    settingBtn->pointerClick = {this, &UIGameSetting::Settings};
    goBackToLandBtn->pointerClick = {this, [this] { ChangeScene("FirstFloor"); }};
    goBackToLobbyBtn->pointerClick = {this, [this] { ChangeScene("StartScene"); }};
}

// The "on" node is never switched off, only coloured or made fully transparent, while "off" is
// really hidden.
void UIGameSetting::BtnViewCtr(Ref<Transform> btn, bool value) {
    if (!btn) return;
    if (const auto off = btn->Find("off")) off->SetActive(!value);
    if (const auto on = btn->Find("on")) {
        if (const auto image = on->GetComponent<Image>()) image->SetColor(value ? highlight : Color(0, 0, 0, 0));
    }
}

void UIGameSetting::Open(const Boxed& param) {
    UIBase::Open(param);
    const auto site = Util::ObjConvertObj<UserViewSite>(param);
    if (site == UserViewSite::WARGAME) {
        // Turns on all the buttons, since an opening on LAND may have hidden one.
        for (const Ref<Transform> child : btnsTrans->Children()) child->SetActive(true);
    } else if (site == UserViewSite::LAND) {
        for (const auto button : {continueBtn, settingBtn, goBackToLobbyBtn}) button->SetActive(true);
        // On LAND there is no need to go back to it.
        goBackToLandBtn->SetActive(false);
    }
    // Has to come after the buttons are switched, as it counts the active ones.
    FitPanelToButtons();
    GameMgr::SetGamePause();
    GInputMgr::SetTouchEnable(false);
    Msg::UIFullScreenViewOpen.Send(true);
    AudioMgr::SetSpatialBlendAudioByID(AudioMgr::bgMusic, pausedMusicBlend);
}

// Makes the panel grow or shrink with its column, so that the margin around it stays. With three
// buttons of 100 and a spacing of 20 the new column is 340; a panel of 600 around an old column of
// 460 becomes 480.
void UIGameSetting::FitPanelToButtons() {
    const Ref<RectNode> column = RectNode::Of(*btnsTrans), panel = RectNode::Of(*btnsTrans->Parent());
    const Ref<GridLayout> grid = btnsTrans->GetComponent<GridLayout>();
    if (!column || !panel || !grid) return;
    float height = 0;
    int shown = 0;
    for (const Ref<Transform> button : btnsTrans->Children()) {
        if (!button->GetSceneObject()->ActiveSelf()) continue;
        height += RectNode::Of(*button)->Height();
        ++shown;
    }
    // The gaps are one fewer than the buttons, and with none shown the limit keeps the height from
    // going negative.
    height += grid->Spacing().y * static_cast<float>(std::max(shown - 1, 0));
    // Needs the column's old height, so it must run before the column is resized.
    panel->SetHeight(panel->Height() - column->Height() + height);
    column->SetHeight(height);
}

void UIGameSetting::Close() {
    UIBase::Close();
    // Hiding the menu under the pointer may bring no exit event, so the highlights are taken off
    // here.
    for (const Ref<Transform> child : btnsTrans->Children()) BtnViewCtr(child, false);
    GameMgr::SetGameResume();
    GInputMgr::SetTouchEnable(true);
    Msg::UIFullScreenViewOpen.Send(false);
    AudioMgr::SetSpatialBlendAudioByID(AudioMgr::bgMusic, 0);
}

void UIGameSetting::Continue() {
    AudioMgr::PlayOneShoot("click_1");
    Close();
}

void UIGameSetting::Settings() {
    AudioMgr::PlayOneShoot("click_1");
    // The game stays paused, because this menu is not closed.
    Msg::UISettingViewCtr.Send(true);
}

// The view stays open behind the curtain; the next scene's view site closes it.
void UIGameSetting::ChangeScene(const char* scene) {
    AudioMgr::PlayOneShoot("click_1");
    Msg::LoadingControl.Send(true);
    // The game is still paused here, so the wait uses the absolute timer.
    GBehaviourExtension::TimeCorCallAbsolute(this, loadDelay, [scene] {
        GameInit::ClearGameAsset();
        Scenes::Load(scene);
    });
}
