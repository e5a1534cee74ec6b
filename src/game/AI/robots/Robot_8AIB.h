// The caster: it follows its target and, a second after it has found it and then at the shot interval of its weapon
// (5 to 10 s), stops, raises its rod and lays out one of its weapon's figures of shots.
#pragma once

#include "game/AI/AIBehaviour.h"

class Robot_8AIB : public AIBehaviour {
public:
    static void Describe(Fields<Robot_8AIB>& fields);

    void BeFoundTarget() override;

    // Starts the cast loop; it runs once for each caster, however often it finds its target.
    void Attack() override;
    void Die() override;

    std::string attackMode = "normal";  // Not read.

private:
    Routine CastLoop();
    Routine MagicAttack();
    float CastInterval();

    AudioShotClipStu attackClip;
    AudioShotClipStu dieClip;
    float firstCastDelay = 1;
    float leastInterval = 5, mostInterval = 10;
    int chargeFrame = 11;  // Of "ATTACK": the hum of the charge.
    int castFrame = 15;    // Of "ATTACK": the figure is laid out.

    bool casting = false;
};
