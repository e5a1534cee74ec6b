// A bullet that plays a death animation before it goes back to its pool.
#pragma once

#include "game/bullet/BulletBase.h"

class GFrameAnimaController;

class RoleBullet : public BulletBase {
public:
    static void Describe(Fields<RoleBullet>& fields);

    Ref<GFrameAnimaController> FrameAniam();
    void BulletDisappear() override;
    void Reset() override;

private:
    void FinishDying();

    std::string deathAnimaName;  // May be empty.
    Ref<GFrameAnimaController> frameAnima;
};
