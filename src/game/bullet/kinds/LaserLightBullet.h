// A beam that stretches from where it was launched to its head. It flies as any bullet does, draws its length by
// clipping its sprite, and hits with a circle of its own: each role once while it passes, walls by bouncing or stopping
// dead.
#pragma once

#include "game/bullet/BulletBase.h"

class LaserLightBullet : public BulletBase {
public:
    void Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage) override;
    void HitAnalyzeUpdate() override;

private:
    void OnEnable() override;
    void OnFrame() override;

    void SetLength(float length);
    // True when the wall counts, which ends the test for the frame.
    bool HitWall(Vector2 point);
    void HitTarget(Ref<Transform> hitObj);
};
