/*
 * Counts how long the player stands on the pad, and then swaps the scene. Stepping on opens the
 * tip and starts a named timer, and stepping off closes the tip and stops it. Once the timer has
 * run out, the departure no longer depends on the pad.
 */
#include "game/levels/tutorial/TeachMachine.h"

#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/core/hub/Msg.h"
#include "game/levels/WorldTip.h"
#include "game/roles/RoleInteractionMsgTool.h"

REGISTER_COMPONENT(TeachMachine);

namespace {

constexpr const char* standTimer = "TeachMachine";
constexpr float standSeconds = 3;
constexpr Vector2 tipOffset{0.8f, 0.7f};

}  // namespace

void TeachMachine::Describe(Fields<TeachMachine>& fields) {
    fields.Add("interaction", &TeachMachine::interaction);
}

void TeachMachine::OnFirstFrame() {
    // A child that is found replaces the configured tool even if it carries none itself, and the
    // pad then stays idle.
    if (const auto child = GetTransform()->Find("triggerCollider"))
        interaction = child->GetComponent<RoleInteractionMsgTool>();
    if (!interaction) return;
    interaction->RegisterTouchMsg("touch", [this](const Payload& contact) { StepOn(contact); });
    interaction->RegisterUnTouchMsg("touch", [this](const Payload&) { StepOff(); });
}

void TeachMachine::StepOn(const Payload& contact) {
    const Ref<Transform> visitor = Util::ObjConvertT<Transform>(contact, 0);
    // Once the departure has begun, stepping on again must not start a second countdown.
    if (!visitor || visitor->Tag() != ConstDefine::PlayerTag || leaving) return;
    WorldTip::Open("land_teachMachine", WorldTip::Beside(GetTransform()->Position(), tipOffset));
    GBehaviourExtension::TimeCor(this, standTimer, standSeconds, [this] { LeaveForTutorial(); });
}

void TeachMachine::StepOff() {
    WorldTip::Close();
    // This cancels only the countdown of three seconds; the wait before the scene change belongs
    // to another object.
    GBehaviourExtension::TimeCorStop(this, standTimer);
}

void TeachMachine::LeaveForTutorial() {
    leaving = true;
    Msg::LoadingControl.Send(true);
    Msg::UIViewTouchEnable.Send(false);

    // The player can still cross a door behind the curtain, so the wait must outlast this room and a pause.
    const Ref<Transform> waiter = SceneObject::Create("TeachSceneLoader")->GetTransform();
    // The callback captures nothing, so it can still run after the pad is gone.
    GBehaviourExtension::TimeCorCallAbsolute(waiter, ConstDefine::LoadSceneTime, [] {
        GameInit::ClearGameAsset();
        Scenes::Load("TeachScene");
    });
}
