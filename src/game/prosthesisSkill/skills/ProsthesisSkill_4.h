// Charms the first ordinary enemy within 2 units: for 10 seconds it fights the other enemies, with a mark over it.
#pragma once

#include "engine/time/Routine.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class AIBehaviour;

class ProsthesisSkill_4 : public GProsthesisSkillBase {
public:
    static void Describe(Fields<ProsthesisSkill_4>& fields);

    void ProsthesisSkillHandle() override;

private:
    Routine Charm(Ref<AIBehaviour> enemy);

    Ref<SceneObject> eyesObject;  // The template of the mark.
};
