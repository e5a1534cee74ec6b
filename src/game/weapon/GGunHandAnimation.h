// Moves the two hand pictures on a gun through tables of poses, one for each frame of its firing and its reloading.
#pragma once

#include "engine/scene/Component.h"

class GGunHandAnimation : public Component {
public:
    // The hands' local positions; z is not used.
    struct HandAnimaStr {
        static void Describe(Fields<HandAnimaStr>& fields);

        Vector3 left{}, right{};
    };

    static void Describe(Fields<GGunHandAnimation>& fields);

    // An index outside the table does nothing.
    void PlayFireSmaple(int index) { Pose(fireData, index); }
    void PlayHandSmaple(int index) { Pose(handData, index); }

    // The last pose of the reload is the one of rest.
    void RecHand() { Pose(handData, static_cast<int>(handData.size()) - 1); }

private:
    void Pose(const std::vector<HandAnimaStr>& table, int index);

    Ref<Transform> leftHand, rightHand;
    std::vector<HandAnimaStr> fireData, handData;
};
