// The jelly: every hit takes one heart, whatever its damage. At none it splits into a puddle and gathers itself again,
// and from then on it counts `deadHeartNum` more hits before it dies. It neither moves nor attacks.
#pragma once

#include "game/AI/AIBehaviour.h"

class JellyAIBehaviour : public AIBehaviour {
public:
    static void Describe(Fields<JellyAIBehaviour>& fields);

    void Hitted(HitInfoStu hit) override;

    int deadHeartNum = 0;

private:
    Routine Break();
};
