/*
 * Opens and closes the sticks as game messages arrive, after the first frame has initialized each
 * of them.
 */
#include "game/ui/controls/UIVirtualJoy.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(UIVirtualJoy);

void UIVirtualJoy::Describe(Fields<UIVirtualJoy>& fields) {
    fields.Inherit<UIBase>().Add("joyItems", &UIVirtualJoy::joyItems);
}

void UIVirtualJoy::OnFirstFrame() {
    for (const auto stick : joyItems) stick->Init();
    MessageCenter::RegisterResquest(Msg::GameAdsRewardArrived, {this, [this] { Open(); }});
    MessageCenter::RegisterResquest(Msg::PlayerCrossDoor, {this, &UIVirtualJoy::Close});
    MessageCenter::RegisterResquest(Msg::GameCollectFinish, {this, &UIVirtualJoy::OnRunEnd});
    MessageCenter::RegisterResquest(Msg::UIFullScreenViewOpen, {this, &UIVirtualJoy::OnFullScreenView});
}

void UIVirtualJoy::OnRunEnd() {
    Close();
    // Closing does not reset the pictures, so each stick also drops its tweens and turns
    // transparent.
    for (const auto stick : joyItems) stick->Clear();
}

void UIVirtualJoy::OnFullScreenView(const Payload& msg) {
    // The flag is true when a full-screen view opens, hence the negation.
    Show(!Msg::UIFullScreenViewOpen.Get<0>(msg));
}
