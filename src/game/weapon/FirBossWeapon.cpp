/*
 * Turns an attack's name into a pattern of bullets. ShootCast picks the pattern; the jumps and the
 * slam are built from FireRing, the spiral fires pairs from a timer, and the seeker is led by a
 * tween before it flies. Bullets come from CreateBullet, which may give none, so each pattern
 * carries on without the missing ones.
 */
#include "game/weapon/FirBossWeapon.h"

#include "game/bullet/kinds/BulletFirBoss.h"
#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/weapon/GButtleAttackUtil.h"

REGISTER_COMPONENT(FirBossWeapon);

// One ring: its number of bullets, the radius they start on and their share of the weapon's bullet
// speed.
struct FirBossWeapon::Ring {
    int count;
    float radius;
    float speedScale;
};

namespace {

constexpr int stormRings = 5;
constexpr float stormJitter = 0.3f;
constexpr float stormLeastRadius = 0.2f, stormMostRadius = 0.4f;

constexpr float slamAcceleration = 4;

constexpr int spiralPairs = 30;
constexpr float spiralInterval = 0.035f;
constexpr float spiralRadius = 0.45f;
constexpr float spiralFirstAngle = -90, spiralTurn = 12, spiralPairSpread = 10;

constexpr float seekerZ = -1;
constexpr int seekerGenerations = 5, seekerBounces = 100;
constexpr float seekerRise = 0.3f, seekerRiseSeconds = 0.6f;
constexpr float seekerSpeedScale = 0.4f;

// "jumpShoot_Angry_2" is also a "jumpShoot_Angry": only the first two parts count.
bool IsJump(std::string_view type, std::string_view jump) {
    // The size is compared first, so the index never passes the end. A name that goes on without
    // an underscore, such as "jumpShoot_Angry2", does not match.
    return type.starts_with(jump) && (type.size() == jump.size() || type[jump.size()] == '_');
}

}  // namespace

void FirBossWeapon::Describe(Fields<FirBossWeapon>& fields) {
    fields.Inherit<EnemyWeaponBase>()
        .Add("skill2BulletPath", &FirBossWeapon::skill2BulletPath, Names::Template)
        .Add("skill1DownPath", &FirBossWeapon::skill1DownPath, Names::Template)
        .Add("skill1UpPath", &FirBossWeapon::skill1UpPath, Names::Template)
        .Add("skill1DownFireLight", &FirBossWeapon::skill1DownFireLight);
}

void FirBossWeapon::ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                              const std::string& type) {
    // The jumps match by prefix, the skills by their whole name; any other type fires nothing.
    if (IsJump(type, "jumpShoot_Normal")) {
        FireRing({.count = 40, .radius = 0.3f, .speedScale = 1.2f}, startPos, castTag);
    } else if (IsJump(type, "jumpShoot_Angry")) {
        FireStorm(startPos, castTag);
    } else if (type == "skill2") {
        FireSpiral(startPos, castTag);
    } else if (type == "skill1Down") {
        FireSlam(startPos, castTag);
    } else if (type == "skill1Up") {
        FireSeeker(target, startPos, castTag);
    }
}

GWeaponBase::Bullets FirBossWeapon::FireRing(const Ring& ring, Vector3 center, const std::string& castTag) {
    Bullets bullets;
    // The points are evenly spaced: 40 bullets stand 9 degrees apart.
    for (const Vector3 point : GButtleAttackUtil::GetCirclePosByRadius(center, ring.radius, 0, 360, ring.count, 0)) {
        // Each bullet flies straight away from the centre, with z dropped so that it stays in the
        // plane.
        const Vector3 outward(Normalized(Vector2(point - center)), 0);
        if (const auto bullet = CreateBullet(skill1DownPath, castTag, outward, point)) {
            bullet->SetSpeed(bulletSpeed * ring.speedScale);
            bullets.push_back(bullet);
        }
    }
    return bullets;
}

void FirBossWeapon::FireStorm(Vector3 center, const std::string& castTag) {
    for (int ring = 0; ring < stormRings; ++ring) {
        // Each ring gets its own centre, up to 0.3 off on either axis, and its own radius, so the
        // five rings of 80 cross one another rather than nest.
        const Vector3 offset{Random::Float(-stormJitter, stormJitter), Random::Float(-stormJitter, stormJitter), 0};
        const float radius = Random::Float(stormLeastRadius, stormMostRadius);
        FireRing({.count = 80, .radius = radius, .speedScale = 1.6f}, center + offset, castTag);
    }
}

void FirBossWeapon::FireSlam(Vector3 center, const std::string& castTag) {
    GObjectExtensions::SetSelfActive(skill1DownFireLight, true);
    // The ring starts at half the bullet speed, and the returned bullets are then given their
    // acceleration.
    for (const Ref<BulletBase> bullet : FireRing({.count = 60, .radius = 0.3f, .speedScale = 0.5f}, center, castTag)) {
        bullet->SetAcceleratedVelocity(slamAcceleration);
    }
}

void FirBossWeapon::FireSpiral(Vector3 center, const std::string& castTag) {
    // Shared, since the timer copies its call.
    const auto pairsFired = std::make_shared<int>(0);
    // Captures by value because the shots outlast this call: castTag is a reference to the
    // caller's string, and the copy keeps it alive.
    const auto firePair = [=, this] {
        // The count goes up after use, so the angles run -90, -78, -66 and so on; thirty steps of
        // 12 degrees make one full turn.
        FireSpiralPair(center, spiralFirstAngle + spiralTurn * (*pairsFired)++, castTag);
    };
    GBehaviourExtension::TimeCor(this, "BulletShootTwo", spiralInterval, firePair, spiralPairs, {},
                                 /*triggerWhenStart=*/true);
}

void FirBossWeapon::FireSpiralPair(Vector3 center, float angle, const std::string& castTag) {
    for (const float side : {-spiralPairSpread, spiralPairSpread}) {
        const Vector3 point = center + Vector3(DirectionOf(angle + side) * spiralRadius, 0);
        // Both bullets take the direction of the middle angle, not of their own points, so they
        // fly side by side about 0.16 apart.
        if (const auto bullet = CreateBullet(skill2BulletPath, castTag, {DirectionOf(angle), 0}, point)) {
            bullet->SetSpeed(bulletSpeed);
        }
    }
}

void FirBossWeapon::FireSeeker(Ref<Transform> target, Vector3 startPos, const std::string& castTag) {
    const Ref<BulletBase> bullet = CreateBullet(skill1UpPath, castTag, Vector3(0), startPos);
    if (!bullet) return;
    // The bullet has neither speed nor direction until chase gives it both; during the rise only
    // the tween moves it.
    bullet->SetSpeed(0);
    bullet->zUpdate = false;
    const Vector3 bottom = Util::SetPosZ(startPos, seekerZ);
    bullet->SetWorldPosition(bottom);
    // Only a BulletFirBoss gets generations and bounces; another kind of bullet from this path
    // still rises and chases.
    if (const auto splitting = bullet.As<BulletFirBoss>()) {
        splitting->divideNum = seekerGenerations;
        splitting->SetBounceCount(seekerBounces);
    }

    // The flight may end during the rise, and the bullet be somebody else's by the end of it.
    const BulletFlight flight(bullet);
    const auto rise = [flight, bottom](float share) {
        // Measured from the fixed bottom rather than added up, so the rise ends at 0.3 whatever
        // the frame rate.
        if (flight) flight->SetWorldPosition(bottom + Vector3(0, seekerRise * share, 0));
    };
    // The speed is worked out now, so the call does not need the weapon later. Aim is taken once,
    // at where the target stands when the rise ends.
    const auto chase = [flight, target, speed = bulletSpeed * seekerSpeedScale] {
        if (!flight || !target) return;
        flight->SetDirect({Vector2(target->Position() - flight->GetTransform()->Position()), 0});
        flight->SetSpeed(speed);
    };
    // Filed under the bullet's transform, so WeaponDisable, which ends the weapon's own tweens,
    // does not cut the rise short.
    Tweens::Run(seekerRiseSeconds, rise).SetEase(Ease::OutCubic).SetTarget(bullet->GetTransform()).OnComplete(chase);
}
