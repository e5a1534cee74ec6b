// A gun enemy that, whatever its gun, stops every three or four seconds for a single aimed shot.
#pragma once

#include "game/AI/gun/NormalGunAIB.h"

class NormalGunAIB_2 : public NormalGunAIB {
public:
    void Attack() override;

private:
    Routine Shots();
    Routine StopAndShoot();
};
