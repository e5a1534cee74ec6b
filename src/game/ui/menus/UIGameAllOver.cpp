#include "game/ui/menus/UIGameAllOver.h"

#include "game/core/Core.h"
#include "game/core/GameInit.h"

REGISTER_COMPONENT(UIGameAllOver);

void UIGameAllOver::Describe(Fields<UIGameAllOver>& fields) {
    fields.Inherit<UIBase>().Add("mainGroup", &UIGameAllOver::mainGroup);
}

void UIGameAllOver::OnFirstFrame() {
    MessageCenter::RegisterResquest("GameAllOver", {this, &UIGameAllOver::OnAllOver});
}

void UIGameAllOver::Open(const Boxed& param) {
    UIBase::Open(param);
    MessageCenter::MessageDispatch("UIFullScreenViewOpen", {true});
}

void UIGameAllOver::Close() {
    UIBase::Close();
    MessageCenter::MessageDispatch("UIFullScreenViewOpen", {false});
}

void UIGameAllOver::OnAllOver() {
    Open();
    if (!mainGroup) return;
    mainGroup->SetAlpha(0);
    mainGroup->TweenFade(1, fadeSeconds).Unscaled().SetTarget(GetTransform());
    Tweens::DelayedCall(showSeconds, [this] { BackToTitle(); }).Unscaled().SetTarget(GetTransform());
}

void UIGameAllOver::BackToTitle() {
    MessageCenter::MessageDispatch("LoadingControl", {true});
    GBehaviourExtension::TimeCorCallAbsolute(this, loadDelay, [] {
        GameInit::ClearGameAsset();
        Scenes::Load("StartScene");
    });
}
