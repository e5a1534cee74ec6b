#include "game/ui/popups/UIWorldDesInfo.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/ui/popups/PopUps.h"

REGISTER_COMPONENT(UIWorldDesInfo);

namespace {

constexpr Vector2 usualSize{100, 40};
constexpr float tipMargin = 10;  // Above and below the text together.
constexpr float depth = -1;

}  // namespace

void UIWorldDesInfo::Describe(Fields<UIWorldDesInfo>& fields) {
    fields.Inherit<UIBase>()
        .Add("canvasTrans", &UIWorldDesInfo::canvasTrans)
        .Add("mainTrans", &UIWorldDesInfo::mainTrans)
        .Add("desText", &UIWorldDesInfo::desText);
}

void UIWorldDesInfo::OnFirstFrame() {
    MessageCenter::RegisterResquest("UIWorldDesInfoCtr", {this, &UIWorldDesInfo::OnControl});
    GTransformExtensions::RegisterMsg(this, "ChangeLanguage", &UIWorldDesInfo::FollowLanguage);
}

void UIWorldDesInfo::OnControl(const Payload& msg) {
    if (msg.Size() == 0) return;
    canvasTrans->SetActive(Util::ObjConvertObj<bool>(msg, 0));
    if (msg.Size() < 3) return;

    if (const auto text = msg[1].As<std::string>()) {
        const auto size = msg[3].As<Vector2>();
        const auto code = size ? msg[4].As<int>() : std::nullopt;
        shownSize = size.value_or(usualSize);
        shownText = *text;
        shownLanguage = GAssetMgr::IntCode();
        ResetDesInfo(shownSize, code ? static_cast<TextAlignment>(*code) : TextAlignment::Center);
        SetDesInfo(shownText);
    }
    if (const auto position = msg[2].As<Vector3>()) GetTransform()->SetPosition(Util::SetPosZ(*position, depth));
}

// Shown or hidden, since a later [true] alone shows the box again with its text.
void UIWorldDesInfo::FollowLanguage() {
    if (!GAssetMgr::FollowLanguage(shownText, shownLanguage)) return;
    ResetDesInfo(shownSize, desText->Alignment());
    SetDesInfo(shownText);
}

void UIWorldDesInfo::ResetDesInfo(Vector2 size, TextAlignment alignment) {
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    mainTrans->SetSize(size);
    desText->SetText("");
    desText->SetAlignment(alignment);
}

void UIWorldDesInfo::SetDesInfo(const std::string& text) {
    if (text.empty()) return;
    PopUps::RollIn(this, text, desText, [this] { mainTrans->SetHeight(PopUps::FitHeight(*desText) + tipMargin); });
}
