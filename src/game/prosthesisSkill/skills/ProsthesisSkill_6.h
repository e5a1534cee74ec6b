// A ring swells round the wearer and destroys every bullet, its own too, within 1.4, 2.4 or 10 units by level.
#pragma once

#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class BloomRing;

class ProsthesisSkill_6 : public GProsthesisSkillBase {
public:
    static void Describe(Fields<ProsthesisSkill_6>& fields);

    void ProsthesisSkillHandle() override;

private:
    void OnDestroy() override;

    Ref<SceneObject> bloomObj;  // The template of the ring.
    Ref<BloomRing> ring;
};
