// The rocket dog. It stands its ground, and when it finds its target it launches one homing rocket from the tube on
// its back, the muzzle and heading of its facing, with a puff of smoke. Nothing repeats the attack.
#pragma once

#include "game/AI/AIBehaviour.h"

class RobotDogAIBehaviour : public AIBehaviour {
public:
    static void Describe(Fields<RobotDogAIBehaviour>& fields);

    void MotionByPlayer() override {}
    // Once in a life: a spawned dog is told twice that it has found its target.
    void AttackTarget() override;
    void Die() override;

private:
    void OnEnable() override;

    Routine Launch();
    void FireRocket();
    Routine ShowSmoke();

    std::string bulletPath;
    Ref<SceneObject> fire;  // The smoke at the muzzle.
    bool attacked = false;
};
