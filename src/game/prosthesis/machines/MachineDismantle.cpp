/*
 * Plays the arm's animation once each time the message for a dropped item arrives.
 */
#include "game/prosthesis/machines/MachineDismantle.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(MachineDismantle);

void MachineDismantle::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, Msg::MachineTakeProsthesisDrop, [this](const Payload&) { WorkArm(1); });
}
