// The machine that takes worn items off. The player's package does the work; the machine moves its arm.
#pragma once

#include "game/prosthesis/machines/RecyclingMachine.h"

class MachineDismantle : public RecyclingMachine {
public:
    MachineDismantle() : RecyclingMachine("dismantleMachine", "teach_firstFitRoom_package", {1.4f, 0.2f}) {}

private:
    void OnFirstFrame() override;
};
