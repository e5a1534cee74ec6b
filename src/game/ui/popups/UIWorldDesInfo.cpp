/*
 * Runs a text box in the world from one control message that also comes in shorter forms.
 * OnControl shows or hides the canvas, remembers text, size and language, then resets the box and
 * types the text in. FollowLanguage repeats the reset and the typing from what was remembered.
 * ResetDesInfo has to precede SetDesInfo, as it stops typing still under way and empties the
 * label.
 */
#include "game/ui/popups/UIWorldDesInfo.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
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
    MessageCenter::RegisterResquest(Msg::UIWorldDesInfoCtr, {this, &UIWorldDesInfo::OnControl});
    GTransformExtensions::RegisterMsg(this, Msg::ChangeLanguage, &UIWorldDesInfo::FollowLanguage);
}

void UIWorldDesInfo::OnControl(const Payload& msg) {
    const auto& control = Msg::UIWorldDesInfoCtr;
    if (msg.Size() == 0) return;
    const auto [shown, text, position, size, code] = control.Read(msg);
    canvasTrans->SetActive(shown);
    // A message this short only switches the canvas, and text, size and place stay as last given.
    if (msg.Size() < 3) return;

    if (control.Holds<1>(msg)) {
        // The alignment code counts only together with a size; without one the box is 100 by 40
        // and its text centred.
        const bool wide = control.Holds<3>(msg);
        shownSize = wide ? size : usualSize;
        shownText = text;
        shownLanguage = GAssetMgr::IntCode();
        ResetDesInfo(shownSize,
                     wide && control.Holds<4>(msg) ? static_cast<TextAlignment>(code) : TextAlignment::Center);
        SetDesInfo(shownText);
    }
    if (control.Holds<2>(msg)) GetTransform()->SetPosition(Util::SetPosZ(position, depth));
}

// Shown or hidden, since a later [true] alone shows the box again with its text.
void UIWorldDesInfo::FollowLanguage() {
    if (!GAssetMgr::FollowLanguage(shownText, shownLanguage)) return;
    // The alignment is read back from the label, since it is not among the remembered values.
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
    // After a reset, an empty text leaves an empty box of the size just set.
    if (text.empty()) return;
    // Only the height follows the text, so one 50 high gives a box of 60 at the width it was
    // given.
    PopUps::RollIn(this, text, desText, [this] { mainTrans->SetHeight(PopUps::FitHeight(*desText) + tipMargin); });
}
