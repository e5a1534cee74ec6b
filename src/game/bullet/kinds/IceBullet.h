// Chills the role that it hits for three seconds. Chills add up, to a floor, and steel does not feel them.
#pragma once

#include "game/bullet/BulletBase.h"

class IceBullet : public BulletBase {
public:
    void HitRoleAction(Vector2 point, Ref<Transform> hitObj) override;
};
