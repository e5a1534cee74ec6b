// A field round the wearer, of a radius of half the copies fitted, slows the bullets of others that enter it to 0.2,
// for 8 seconds and one more for each copy beyond the first level.
#pragma once

#include "engine/time/Routine.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class CircleCollider;

class ProsthesisSkill_8 : public GProsthesisSkillBase {
public:
    static void Describe(Fields<ProsthesisSkill_8>& fields);

    void SetUpToBody() override;
    void ProsthesisSkillHandle() override;

private:
    Routine Field();
    void OnBulletInField(const Payload& msg);

    Ref<CircleCollider> mCollider;  // A trigger tagged "Effect", on the field's object.
    Ref<Transform> look;            // The field's picture, one unit across at scale 1.
    RoutineId fieldRunning;
};
