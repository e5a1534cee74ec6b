/*
 * Opens the machine's screen and first-visit tip when its own touch area is entered, and closes
 * both when it is left. Contacts with other areas are ignored.
 */
#include "game/prosthesis/machines/RecyclingMachine.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/animation/GFrameAnimaController.h"

void RecyclingMachine::Describe(Fields<RecyclingMachine>& fields) {
    fields.Add("mTouch", &RecyclingMachine::mTouch).Add("armCtr", &RecyclingMachine::armCtr);
}

void RecyclingMachine::ColliderTouch(const Payload& contact) {
    if (!IsOwnArea(contact)) return;
    Msg::CtrUIViewByName.Send(screen, true);
    ShowFirstVisitTip(tipKey, tipOffset);
}

void RecyclingMachine::ColliderUnTouch(const Payload& contact) {
    if (!IsOwnArea(contact)) return;
    Msg::CtrUIViewByName.Send(screen, false);
    HideFirstVisitTip();
}

// Does nothing for a machine that has no arm controller.
void RecyclingMachine::WorkArm(int times) {
    if (armCtr) armCtr->PlayFrameAnimaByTypeOnce("ACT", times, {});
}
