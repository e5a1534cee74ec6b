// The wearer shrinks by 0.3, and 0.08 more for each copy beyond the first level, for 8 seconds: a smaller target.
#pragma once

#include "engine/time/Routine.h"
#include "game/prosthesis/numberSets/TimedChanges.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class ProsthesisSkill_7 : public GProsthesisSkillBase {
public:
    void ProsthesisSkillHandle() override;

private:
    Routine Shrink();

    TimedChanges changes;
};
