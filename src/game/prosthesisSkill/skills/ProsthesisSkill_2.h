// Frenzy for 6 seconds: by level, move speed +5, +10 or +15, the gun in hand fires 40, 50 or 60 % sooner and its
// picture runs two, three or four times as fast. The wearer burns while it lasts.
#pragma once

#include "engine/time/Routine.h"
#include "game/prosthesis/numberSets/TimedChanges.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class IndWeaponBase;

class ProsthesisSkill_2 : public GProsthesisSkillBase {
public:
    void ProsthesisSkillHandle() override;
    void MagicStart() override;
    void MagicOver() override;

private:
    Routine Frenzy(Ref<IndWeaponBase> gun);

    TimedChanges changes;
};
