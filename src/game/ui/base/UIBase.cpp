/*
 * Shows and hides a view's node, closes it when the user enters certain sites, and gives its
 * buttons their press effect. OnCreate finds the node before it starts to listen, and OnDestroy
 * ends the listening. Without a "main" child the view's own object is switched instead.
 */
#include "game/ui/base/UIBase.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(UIBase);

namespace {

constexpr float pressedScale = 0.92f;
constexpr float pressSeconds = 0.1f;

}  // namespace

void UIBase::Describe(Fields<UIBase>& fields) {
    fields.Add("mainTran", &UIBase::mainTran);
}

void UIBase::OnCreate() {
    if (!mainTran) mainTran = GetTransform()->Find("main");
    GTransformExtensions::RegisterMsg(this, Msg::UserEnterViewSite,
                                      [this](const Payload& msg) { SceneEnter(Msg::UserEnterViewSite.Get<0>(msg)); });
}

// Timers and tweens on this view must not run on while it is disabled.
void UIBase::OnDisable() {
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    Tweens::KillTarget(GetTransform());
}

void UIBase::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

void UIBase::Open(const Boxed&) {
    ShownNode()->SetActive(true);
}

void UIBase::Close() {
    ShownNode()->SetActive(false);
}

void UIBase::SceneEnter(UserViewSite viewSite) {
    if (viewSite == UserViewSite::LOBBY || viewSite == UserViewSite::LAND) Close();
}

void UIBase::Down(const PointerEvent& event) {
    if (event.entered) ScaleButton(event.entered, pressedScale);
}

void UIBase::Up(const PointerEvent& event) {
    // What was shrunk grows back, also when the finger has slid off it.
    if (const auto button = event.pressed ? event.pressed : event.entered) ScaleButton(button, 1);
    // A finger let go away from any button makes no sound.
    if (event.entered) AudioMgr::PlayOneShoot("click_1");
}

void UIBase::ScaleButton(Ref<SceneObject> button, float scale) {
    const int id = GetTransform()->Id();
    // All buttons of a view share this id. The running scale jumps to its end first, so a quick
    // second press leaves no button half shrunk.
    Tweens::Complete(id, Callbacks::Skip);
    Tweens::Scale(button->GetTransform(), Vector3(scale), pressSeconds).SetEase(Ease::OutCubic).Unscaled().SetId(id);
}
