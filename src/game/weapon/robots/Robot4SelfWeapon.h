// The linked robots' weapon. It fires nothing; it makes the beams that join a robot to its neighbours, keeps those
// that touch its robot, and lets them fade when the robot dies. A beam is a look only: it hurts nobody.
#pragma once

#include <vector>

#include "game/weapon/EnemyWeaponBase.h"

class Robot4SelfWeapon : public EnemyWeaponBase {
public:
    static void Describe(Fields<Robot4SelfWeapon>& fields);

    // A beam from `head` to `end`, or nothing without a beam template.
    Ref<BulletBase> CreateLineBullet(Ref<Transform> head, Ref<Transform> end) override;
    void CreateLineBullet() {}

    // Active, with the cast tag and the weapon's owner; neither placed, launched nor announced.
    Ref<BulletBase> CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                 Vector3 pos) override;

    void AddLineBulletList(Ref<BulletBase> bullet) { bullets.emplace_back(bullet); }
    // Each beam that is still out fades; then all are forgotten.
    void RemoveBullets();
    int BeamCount() const;

private:
    std::string lineBulletPath;
    // A beam is kept by both robots that it joins, and may be back in its pool, and out again, when either looks.
    std::vector<BulletFlight> bullets;
};
