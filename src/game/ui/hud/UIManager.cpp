/*
 * Connects game messages and two keys to the display and to the views over a level. OnCreate
 * measures the canvas, publishes the instance and subscribes; the first frame adds the keys and
 * switches on the touch controls. The two toggles share touchEnable and look at each other's view,
 * so the role panel and the pause view do not open over one another. Hearts, coins and the hit
 * flash are drawn here directly, while enemy arrows are taken from a pool and then look after
 * themselves.
 */
#include "game/ui/hud/UIManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/screen/FitSolution.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIMobileUIAdapter.h"
#include "game/ui/hud/UIEnemyTipArrow.h"

REGISTER_COMPONENT(UIManager);

namespace {

constexpr float heartPitch = 100, heartRowMargin = 25;
constexpr float flashAlpha = 0.5f, flashSeconds = 0.6f;
constexpr float coinSoundGap = 0.05f;

// A view that was never assigned counts as closed.
bool IsDisplayed(Ref<UIBase> view) {
    return view && view->IsDisplay();
}

}  // namespace

void UIManager::Describe(Fields<UIManager>& fields) {
    fields.Add("mainRect", &UIManager::mainRect)
        .Add("heartObj", &UIManager::heartObj)
        .Add("weaponeImage", &UIManager::weaponeImage)
        .Add("weaponCount", &UIManager::weaponCount)
        .Add("hitImg", &UIManager::hitImg)
        .Add("roleInfo", &UIManager::roleInfo)
        .Add("skillSel", &UIManager::skillSel)
        .Add("dismantleMachine", &UIManager::dismantleMachine)
        .Add("settingView", &UIManager::settingView)
        .Add("gameSettingView", &UIManager::gameSettingView)
        .Add("touchUI", &UIManager::touchUI)
        .Add("joyUI", &UIManager::joyUI)
        .Add("infoPanel", &UIManager::infoPanel)
        .Add("bottomSkill", &UIManager::bottomSkill)
        .Add("coinText", &UIManager::coinText)
        .Add("hitTipPanel", &UIManager::hitTipPanel);
}

void UIManager::OnCreate() {
    rect = GetComponent<RectNode>();
    // FitSolution keeps this size as the device's UI screen, so it is stored as soon as the
    // rectangle is known.
    if (rect) FitSolution::deviceUIScreen = rect->Size();
    instance = this;
    mainRect->SetWidth(mainRect->Width() - UIMobileUIAdapter::usualSizeX);

    // The end of a run blocks both toggles. OnRoundStart lifts the block, and UIViewTouchEnable
    // can set it either way.
    MessageCenter::RegisterResquest(Msg::GameCollectFinish, {this, [this] { touchEnable = false; }});
    MessageCenter::RegisterResquest(Msg::UserEnterViewSite, {this, &UIManager::OnViewSite});
    MessageCenter::RegisterResquest(Msg::GameRoundStart, {this, &UIManager::OnRoundStart});
    MessageCenter::RegisterResquest(Msg::UIViewTouchEnable, {this, &UIManager::OnTouchEnable});
    MessageCenter::RegisterResquest(Msg::SetPlayerLife, {this, &UIManager::OnPlayerLife});
    MessageCenter::RegisterResquest(Msg::PlayerGetCoin, {this, &UIManager::OnCoin});
    MessageCenter::RegisterResquest(Msg::RoleHitted, {this, &UIManager::OnRoleHitted});
    MessageCenter::RegisterResquest(Msg::EnemyBorn, {this, &UIManager::OnEnemyBorn});
}

void UIManager::OnFirstFrame() {
    // The ids are the ones that the touch buttons pass to GInputMgr::InputAction, so both sides
    // must change together.
    GInputMgr::AddInput({.id = "RoleInfo",
                         .keyCode = KeyCode::Tab,
                         .callBack = {this, &UIManager::ToggleRoleInfo},
                         .unscaleTime = true});
    GInputMgr::AddInput(
        {.id = "gameSettingView", .keyCode = KeyCode::Escape, .callBack = {this, &UIManager::ToggleGameSettingView}});
    GTransformExtensions::RegisterMsg(this, Msg::CtrUIViewByName, &UIManager::OnMachineView);
    GTransformExtensions::RegisterMsg(this, Msg::UISettingViewCtr, &UIManager::OnSettingView);
    GObjectExtensions::SetSelfActive(touchUI, true);
    GObjectExtensions::SetSelfActive(joyUI, true);
}

void UIManager::OnFrame() {
    // The check on the view matters because the call is a toggle: without it, losing focus during
    // a pause would close the pause view. While touchEnable is false the call has no effect.
    if (Input::FocusLost() && !IsDisplayed(gameSettingView)) ToggleGameSettingView();
}

void UIManager::SetPlayerLife(int value, int max, int /*boom*/) {
    const auto row = heartObj->GetTransform()->Parent();
    while (std::ssize(hearts) < max) hearts.push_back(heartObj->Clone(row));
    // The row keeps the copies of a higher maximum, but shows only as many sockets as the player has hearts now: a
    // new run after a run with more must not seem to start with one lost.
    RectNode::Of(*row)->SetWidth(std::max(max, 1) * heartPitch + heartRowMargin);
    // With 3 hearts of 5 after a run that had 7, the list holds 7 copies, the first 3 are active,
    // and the row is 5 * 100 + 25 = 525 wide.
    for (int i = 0; i < std::ssize(hearts); ++i) {
        hearts[i]->SetActive(i < value);
        // Only the hearts that are shown get their colour reset to white.
        if (i < value) hearts[i]->GetTransform()->Child(0)->GetComponent<Image>()->SetColor(Color::White());
    }
}

void UIManager::SetWeaponInfo(const Sprite* sprite, int count) {
    weaponeImage->SetEnabled(sprite != nullptr);
    if (sprite) {
        weaponeImage->SetSprite(sprite);
        weaponeImage->SetNativeSize();
    }
    weaponCount->SetText(count < 0 ? "" : std::to_string(count));
}

Vector2 UIManager::ScreenToRectPos(Vector2 screen) const {
    const Vector2 screenSize = Application::ScreenSize();
    // On a screen of 800 by 450 with a rectangle of 1600 by 900, the pixel (600, 225) lies (200,
    // 0) from the middle, a quarter of the width, and gives (400, 0). The middle is floored to a
    // whole pixel, so a width of 801 uses 400.
    return (screen - glm::floor(screenSize / 2.0f)) / screenSize * rect->Size();
}

void UIManager::OnViewSite(const Payload& msg) {
    if (!infoPanel) return;
    const bool atWar = Msg::UserEnterViewSite.Get<0>(msg) == UserViewSite::WARGAME;
    infoPanel->SetActive(atWar);
    // Leaving the level also stops a flash in progress, which would otherwise keep fading over the
    // next place.
    if (atWar || !hitImg) return;
    Tweens::KillTarget(hitImg->GetTransform());
    hitImg->SetActive(false);
}

void UIManager::OnRoundStart() {
    touchEnable = true;
    // Coins are counted per round, so the total starts again at 0.
    ShowCoins(0);
}

void UIManager::OnTouchEnable(const Payload& msg) {
    if (Msg::UIViewTouchEnable.Holds<0>(msg)) touchEnable = Msg::UIViewTouchEnable.Get<0>(msg);
}

void UIManager::OnPlayerLife(const Payload& msg) {
    // Life messages for other roles are dropped by comparing the hash code the player has set.
    if (!Msg::SetPlayerLife.Holds<0>(msg) || Msg::SetPlayerLife.Get<0>(msg) != roleHashCode) return;
    // The message only says whose life changed; the numbers are read from the role. The casts cut
    // off fractions, so a heart of 2.9 shows as 2.
    if (const auto player = RoleInfoMgr::GetRoleProperty(roleHashCode))
        SetPlayerLife(static_cast<int>(player->Heart()), static_cast<int>(player->heartNumMax));
}

void UIManager::OnCoin(const Payload& msg) {
    if (msg.Size() == 0) return;
    AudioMgr::PlayOneShoot("coinGain", 1, "coinGain", coinSoundGap);
    ShowCoins(coinNum + Msg::PlayerGetCoin.Get<0>(msg));
}

void UIManager::ShowCoins(int count) {
    coinNum = count;
    coinText->SetText(std::to_string(coinNum));
}

void UIManager::OnRoleHitted(const Payload& msg) {
    const auto role = Msg::RoleHitted.Get<1>(msg);
    // The blow that takes the last heart does not flash.
    if (role && role == roleProperty && role->HeartInt() > 0) FlashHit();
}

void UIManager::FlashHit() {
    if (!hitImg) return;
    // A new hit restarts the flash. The old tween must go first, or its end would hide the image
    // in the middle of the new fade. KillTarget finds it by the transform that SetTarget names
    // below.
    Tweens::KillTarget(hitImg->GetTransform());
    hitImg->SetActive(true);
    hitImg->SetColor(hitImg->GetColor().WithAlpha(flashAlpha));
    // Runs on unscaled time, so that the flash also fades while the game's time is slowed or
    // stopped.
    hitImg->TweenFade(0, flashSeconds)
        .SetEase(Ease::Linear)
        .Unscaled()
        .SetTarget(hitImg->GetTransform())
        .OnComplete([flash = hitImg] { flash->SetActive(false); });
}

void UIManager::OnEnemyBorn(const Payload& msg) {
    for (const auto enemy : Msg::EnemyBorn.Get<1>(msg)) {
        // Nothing is taken from the pool for an empty enemy, and an empty result from the pool
        // skips just that enemy.
        const auto object = enemy ? ObjPool::Dequeue(UIEnemyTipArrow::templatePath) : nullptr;
        if (!object) continue;
        object->GetTransform()->SetParent(hitTipPanel, Keep::Local);
        object->SetActive(true);
        if (const auto arrow = object->GetComponent<UIEnemyTipArrow>()) {
            arrow->SetTarget(enemy->GetTransform());
            // Places the arrow at once, since a pooled one still has the position of its last use.
            arrow->Show();
        }
    }
}

void UIManager::OnMachineView(const Payload& msg) {
    const auto [name, open] = Msg::CtrUIViewByName.Read(msg);
    // Two names lead to the same view, and OnMachineView picks its mode: "dismantleMachine" opens
    // it with "equip", "decomposeMachine" with "package". Other names are ignored before
    // UIViewOpen is sent.
    if (msg.Size() < 2 || !dismantleMachine || (name != "dismantleMachine" && name != "decomposeMachine")) return;
    Msg::UIViewOpen.Send(open);
    if (open) {
        dismantleMachine->Open(name == "dismantleMachine" ? "equip" : "package");
    } else {
        dismantleMachine->Close();
    }
}

void UIManager::OnSettingView(const Payload& msg) {
    if (settingView && Msg::UISettingViewCtr.Get<0>(msg)) settingView->Open();
}

void UIManager::ToggleRoleInfo() {
    // With touchEnable false an open panel cannot be closed from here either.
    if (!touchEnable || !roleInfo) return;
    if (roleInfo->IsDisplay()) {
        roleInfo->Close();
    } else if (GameMgr::ViewSite() != UserViewSite::LOBBY && !IsDisplayed(gameSettingView)) {
        roleInfo->Open();
    }
}

void UIManager::ToggleGameSettingView() {
    if (!touchEnable || !gameSettingView) return;
    const UserViewSite site = GameMgr::ViewSite();
    if (gameSettingView->IsDisplay()) {
        gameSettingView->Close();
    } else if ((site == UserViewSite::WARGAME || site == UserViewSite::LAND) && !IsDisplayed(roleInfo)) {
        gameSettingView->Open(site);
    }
}
