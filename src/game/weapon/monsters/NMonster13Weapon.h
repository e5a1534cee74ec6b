// The burrower's weapon. One cast throws whips spread evenly round the aim: each is a chain of twenty bullets on
// springs, its head flying off at the bullet speed while its first link stays where the cast began. For three seconds a
// link that meets a role stays in its whip; later one that does is spent, and the whip breaks: a moment afterwards each
// of its links flies on by itself with the speed it had. The oldest cast is taken away sixteen seconds after each cast.
// The number of whips is the clip limit.
#pragma once

#include "game/weapon/EnemyWeaponBase.h"

class Body;
class GFrameAnimaController;

class NMonster13Weapon : public EnemyWeaponBase {
public:
    static constexpr int chainLinks = 20;

    using Chain = std::vector<BulletFlight>;  // From the anchor to the head.
    using Cast = std::vector<Chain>;

    static void Describe(Fields<NMonster13Weapon>& fields);

    int AcceleratedVelocity() const override { return 0; }

    void ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag, const std::string& type) override;
    void ShootCast(Ref<Transform>, Vector3, const std::string&, const std::string&) override {}
    Ref<BulletBase> CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                 Vector3 pos) override;
    void AttackTip(Ref<Transform> target) override;
    void StopShoot() override;
    void RecycleAllBullet() override;

    // Lays rows of still bullets in five directions round the aim, or round the compass, one after another.
    Routine ShootCor(Vector3 pos, Vector3 startPos, std::string castTag, std::string type);
    Routine ShootCor2(Vector3 pos, Vector3 startPos, std::string castTag, std::string type);
    Routine CreateB(Vector3 dir, Vector3 startPos, std::string castTag, BulletData::MotionType type);
    void CreateBullet(const std::string& castTag, Vector3 dir, Vector3 pos, BulletData::MotionType type);

    const std::vector<Cast>& Casts() const { return springBullets; }

private:
    void OnFirstFrame() override;

    Chain CreateSpring(Vector3 startPos, const std::string& castTag, Vector3 dir);
    void CleanFirstSpring();
    void OnLinkGone(const Payload& msg);

    Routine LinksHitOnce(Cast cast);
    Routine ForgetOldest();
    Routine Break(Chain chain);

    Ref<GFrameAnimaController> attackTip;
    std::vector<Cast> springBullets;  // Oldest first.
};
