// Pulls the Body of its object towards a distance from another body, for as long as both are there.
#pragma once

#include "engine/physics/Body.h"

class b2DistanceJoint;

class Spring : public Component {
public:
    static void Describe(Fields<Spring>& fields);

    Ref<Body> connectedBody;
    float distance = 1;
    float frequency = 1;  // Swings a second.
    float damping = 0;    // 1 stops it without a swing.

private:
    friend class BodyWorld;

    void OnEnable() override;
    void OnDisable() override;

    b2DistanceJoint* joint = nullptr;
};
