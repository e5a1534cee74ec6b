// A bullet that can be shot down, through the role part that is its second child. Its copies cannot.
#pragma once

#include "game/bullet/kinds/RoleBullet.h"

class NMster11Bullet : public RoleBullet {
public:
    Ref<BulletBase> ReBuildBullet(Vector3 from, Vector3 dir) override;
    void Die() override;
    void Reset() override;
};
