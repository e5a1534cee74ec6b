// What a weapon may ask of a beam.
#pragma once

#include "engine/base/Ref.h"

class Transform;

class IBulletListen {
public:
    virtual void SetHeadAndEndTrans(Ref<Transform> head, Ref<Transform> end) = 0;

    // Plays the bullet's own vanishing, and returns it to its pool.
    virtual void DisappearAnimation() = 0;

protected:
    ~IBulletListen() = default;
};
