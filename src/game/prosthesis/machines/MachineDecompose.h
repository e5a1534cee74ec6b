// The machine that swallows a carried item and throws out half of its price in coins.
#pragma once

#include "game/prosthesis/machines/RecyclingMachine.h"

class MachineDecompose : public RecyclingMachine {
public:
    MachineDecompose() : RecyclingMachine("decomposeMachine", "teach_firstFitRoom_equip", {-1.4f, -0.2f}) {}
    static void Describe(Fields<MachineDecompose>& fields);

private:
    void OnFirstFrame() override;

    void Swallow(const Payload& removed);
    void PayOut(int price);
    void ThrowCoin(bool quietly);

    Ref<Transform> center;  // Where items go in and coins come out.
};
