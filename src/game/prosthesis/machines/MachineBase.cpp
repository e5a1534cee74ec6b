/*
 * Stops what a machine has running when it is destroyed, and shows or hides its tip on the first
 * visit.
 */
#include "game/prosthesis/machines/MachineBase.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"

namespace {

constexpr Vector2 tipSize{140, 40};

}  // namespace

void MachineBase::OnDestroy() {
    // Tweens, messages and timed routines could otherwise call into the machine after it is gone.
    Tweens::KillTarget(GetTransform());
    GTransformExtensions::ClearRegisterAllMsg(this);
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
}

Ref<Transform> MachineBase::AreaOf(const Payload& contact) {
    return contact.Is<Transform>(0) ? Util::ObjConvertT<Transform>(contact, 1) : nullptr;
}

void MachineBase::ShowFirstVisitTip(const char* textKey, Vector2 offset) const {
    if (!GameMgr::FirstFitRoom()) return;
    // A machine at (3, 2) with an offset of (-1.4, -0.2) puts the tip at (1.6, 1.8), with z at -1.
    const Vector3 position(Vector2(GetTransform()->Position()) + offset, -1);
    Msg::UIWorldDesInfoCtr.Send(true, GAssetMgr::GetIntStr(textKey), position, tipSize);
}

void MachineBase::HideFirstVisitTip() {
    if (GameMgr::FirstFitRoom()) Msg::UIWorldDesInfoCtr.Send(false);
}
