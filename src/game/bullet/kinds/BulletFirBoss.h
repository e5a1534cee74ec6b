// The first boss's bullet. Every five seconds it splits in two, for `divideNum` generations; the last shrinks away.
#pragma once

#include "engine/time/Tween.h"
#include "game/bullet/BulletBase.h"

class BulletFirBoss : public BulletBase {
public:
    void Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage) override;
    void Recycle() override;
    void Reset() override;

    int divideNum = 0;

private:
    void Split();

    Tween shrinking;
};
