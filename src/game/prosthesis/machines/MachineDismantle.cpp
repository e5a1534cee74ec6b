#include "game/prosthesis/machines/MachineDismantle.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(MachineDismantle);

void MachineDismantle::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, "MachineTakeProsthesisDrop", [this](const Payload&) { WorkArm(1); });
}
