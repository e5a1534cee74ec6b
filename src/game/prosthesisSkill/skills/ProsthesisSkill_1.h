// Time slows for everything but the wearer and its guns, for as long as the wearer stays on the clock that the cast
// lays at its feet: 4, 7 or 10 seconds of real time by level.
#pragma once

#include "engine/time/Routine.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class Sprite;

class ProsthesisSkill_1 : public GProsthesisSkillBase {
public:
    static void Describe(Fields<ProsthesisSkill_1>& fields);

    void ProsthesisSkillHandle() override;

private:
    Routine SlowTime();
    // The wearer and its guns keep real time while any slow-down lasts.
    void KeepWearerTime(bool value);

    Ref<SceneObject> clockObj;            // The template of the clock.
    const Sprite* clockSprite = nullptr;  // Shown on the clock once it has appeared.
    int slowsRunning = 0;
};
