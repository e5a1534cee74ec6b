// The wearer cannot be hurt for 6, 9 or 12 seconds by level, and glows while it lasts.
#pragma once

#include "engine/time/Routine.h"
#include "game/prosthesis/numberSets/TimedChanges.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class ProsthesisSkill_5 : public GProsthesisSkillBase {
public:
    void ProsthesisSkillHandle() override;
    void MagicStart() override;
    void MagicOver() override;

private:
    Routine Guard();

    TimedChanges changes;
};
