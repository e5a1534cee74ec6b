/*
 * Links a table's touch and catch messages to the pick-up tip and to the gun lying there.
 * IsOffering is asked afresh on each touch and catch, so both stop working once the gun's depID is
 * no longer 0.
 */
#include "game/weapon/GGunTable.h"

#include "game/core/Core.h"
#include "game/roles/RoleInteractionMsgTool.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(GGunTable);

namespace {

constexpr Vector3 tipOffset{0, 0.8f, 0};

}  // namespace

void GGunTable::Describe(Fields<GGunTable>& fields) {
    fields.Add("interaction", &GGunTable::interaction).Add("gunTarget", &GGunTable::gunTarget);
}

void GGunTable::OnFirstFrame() {
    if (gunTarget) gunTarget->SetState(GoodState::NONE);
    if (!interaction) return;
    interaction->RegisterTouchMsg("gunTouch", [this](const Payload&) { ShowTip(); });
    // Closes the tip without asking IsOffering, since the gun may have been taken while the tip
    // was showing.
    interaction->RegisterUnTouchMsg("gunTouch", [](const Payload&) { GameMgr::PickTipCtr(false); });
    interaction->RegisterCatchMsg("catchGun", [this](const Payload&) { return HandOver(); });
}

bool GGunTable::IsOffering() const {
    return gunTarget && gunTarget->depID == 0;
}

void GGunTable::ShowTip() {
    if (IsOffering()) GameMgr::PickTipCtr(true, GetTransform()->Position() + tipOffset);
}

Ref<SceneObject> GGunTable::HandOver() {
    // An empty result tells the catcher that there is nothing to take.
    if (!IsOffering()) return {};
    GameMgr::PickTipCtr(false);
    return gunTarget->GetSceneObject();
}
