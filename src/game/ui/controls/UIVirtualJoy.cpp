#include "game/ui/controls/UIVirtualJoy.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(UIVirtualJoy);

void UIVirtualJoy::Describe(Fields<UIVirtualJoy>& fields) {
    fields.Inherit<UIBase>().Add("joyItems", &UIVirtualJoy::joyItems);
}

void UIVirtualJoy::OnFirstFrame() {
    for (const auto stick : joyItems) stick->Init();
    MessageCenter::RegisterResquest("GameAdsRewardArrived", {this, [this] { Open(); }});
    MessageCenter::RegisterResquest("PlayerCrossDoor", {this, &UIVirtualJoy::Close});
    MessageCenter::RegisterResquest("GameCollectFinish", {this, &UIVirtualJoy::OnRunEnd});
    MessageCenter::RegisterResquest("UIFullScreenViewOpen", {this, &UIVirtualJoy::OnFullScreenView});
}

void UIVirtualJoy::OnRunEnd() {
    Close();
    for (const auto stick : joyItems) stick->Clear();
}

void UIVirtualJoy::OnFullScreenView(const Payload& msg) {
    Show(!Util::ObjConvertObj<bool>(msg, 0));
}
