/*
 * Waits for GameAllOver, then opens, fades in and leads back to the title through two timers, one
 * that shows the view and one behind the loading curtain.
 */
#include "game/ui/menus/UIGameAllOver.h"

#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(UIGameAllOver);

void UIGameAllOver::Describe(Fields<UIGameAllOver>& fields) {
    fields.Inherit<UIBase>().Add("mainGroup", &UIGameAllOver::mainGroup);
}

void UIGameAllOver::OnFirstFrame() {
    MessageCenter::RegisterResquest(Msg::GameAllOver, {this, &UIGameAllOver::OnAllOver});
}

void UIGameAllOver::Open(const Boxed& param) {
    UIBase::Open(param);
    Msg::UIFullScreenViewOpen.Send(true);
}

void UIGameAllOver::Close() {
    UIBase::Close();
    Msg::UIFullScreenViewOpen.Send(false);
}

void UIGameAllOver::OnAllOver() {
    Open();
    if (!mainGroup) return;
    // Set before the fade, which would otherwise start from the alpha left by an earlier showing.
    mainGroup->SetAlpha(0);
    mainGroup->TweenFade(1, fadeSeconds).Unscaled().SetTarget(GetTransform());
    // Starts together with the fade, so of the 5 seconds 1 is spent fading in.
    Tweens::DelayedCall(showSeconds, [this] { BackToTitle(); }).Unscaled().SetTarget(GetTransform());
}

void UIGameAllOver::BackToTitle() {
    Msg::LoadingControl.Send(true);
    GBehaviourExtension::TimeCorCallAbsolute(this, loadDelay, [] {
        GameInit::ClearGameAsset();
        Scenes::Load("StartScene");
    });
}
