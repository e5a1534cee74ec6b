#include "game/ui/controls/UIVirtualJoyItem.h"

#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/core/screen/FitSolution.h"
#include "game/ui/controls/ControlLayout.h"

REGISTER_COMPONENT(UIVirtualJoyItem);

namespace {

constexpr float knobReach = 100;

}  // namespace

void UIVirtualJoyItem::Describe(Fields<UIVirtualJoyItem>& fields) {
    fields.Add("joyType", &UIVirtualJoyItem::joyType)
        .Add("rectTransform", &UIVirtualJoyItem::rectTransform)
        .Add("handle", &UIVirtualJoyItem::handle)
        .Add("cGroup", &UIVirtualJoyItem::cGroup);
}

// The layout is edited while the sticks are closed, perhaps before they have had a frame. So nothing here waits for
// the first one, or skips what is inactive.
void UIVirtualJoyItem::Init() {
    const PlayerInputAdapter::MotionCall motion{this, &UIVirtualJoyItem::MotionCall};
    if (joyType == VirtualJoyType::LEFT) PlayerInputAdapter::SetLeftInputMotionCall(motion);
    if (joyType == VirtualJoyType::RIGHT) PlayerInputAdapter::SetRightInputMotionCall(motion);
    GTransformExtensions::RegisterMsg(this, Msg::mobileInputDataSaveSuc, &UIVirtualJoyItem::UpdateView);
    Clear();
    UpdateView();
}

void UIVirtualJoyItem::UpdateView() {
    const auto layout = ControlLayout::Of(joyType == VirtualJoyType::LEFT ? "move" : "shoot");
    if (layout.scale) GetTransform()->SetLocalScale(*layout.scale);
    if (!layout.opacity) return;
    for (const auto image : GetComponentsInChildren<Image>(Inactive::Include))
        image->SetColor(Color::White().WithAlpha(*layout.opacity));
}

void UIVirtualJoyItem::MotionCall(TouchPhase phase, Vector2 screenPos) {
    const Vector2 point = FitSolution::ScreenToUIPoint(screenPos);
    // A finger that was down already, as after a pause, takes the stick where it is and never reports Began.
    if (phase == TouchPhase::Began || (phase == TouchPhase::Moved && cGroup->Alpha() == 0)) {
        cGroup->SetAlpha(1);
        oriPos = screenPos;
        rectTransform->SetAnchoredPosition(point);
    } else if (phase == TouchPhase::Moved) {
        cGroup->SetAlpha(1);
        const Vector2 pull = point - rectTransform->AnchoredPosition();
        handle->SetAnchoredPosition(glm::length(pull) > knobReach ? Normalized(pull) * knobReach : pull);
    } else if (phase == TouchPhase::Ended) {
        handle->SetAnchoredPosition({0, 0});
        cGroup->SetAlpha(0);
    }
}

void UIVirtualJoyItem::Clear() {
    Tweens::KillTarget(GetTransform());
    cGroup->SetAlpha(0);
}
