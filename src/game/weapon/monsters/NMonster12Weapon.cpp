/*
 * Gathers the frozen bullets of the fan in one list, which LetGo and StopShoot each empty before
 * they walk it, the first to release the bullets and the second to kill them. LayFan creates the
 * carriers and has LayCluster surround each with small shots. A second "CREATE" before "SHOOT"
 * adds to the same list, and both fans then go together.
 */
#include "game/weapon/monsters/NMonster12Weapon.h"

#include "game/bullet/BulletBase.h"
#include "game/bullet/kinds/BulletMonster12.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(NMonster12Weapon);

namespace {

constexpr float sameSpot = 0.00001f;
constexpr int fanHalfWidth = 30;  // Whole degrees either side of the aim.
constexpr float carrierOffset = 0.4f;
constexpr float carrierSpeedShare = 0.4f;
constexpr float carrierFadeSeconds = 0.3f;

constexpr int clusterSize = 20;
constexpr float clusterRange = 60;  // Degrees of the draw, not of the spread.
constexpr float clusterSpread = 0.12f;
constexpr float clusterFadeSeconds = 0.2f, clusterLatestFade = 0.3f;
constexpr int carried = 8;
constexpr Vector3 parked{0, 0, 10000};

// Speed is set while movement is off, so the release has only to switch canMove on. The alpha goes
// to 0 here, so BrightBulletAnima must come after this call.
void Freeze(BulletBase& bullet, float speed) {
    bullet.SetSpeed(speed);
    bullet.canMove = false;
    bullet.SetRenderAlpha(0);
    bullet.SetLightRenderAlpha(0);
}

}  // namespace

void NMonster12Weapon::Describe(Fields<NMonster12Weapon>& fields) {
    fields.Inherit<EnemyWeaponBase>()
        .Add("shootPos", &NMonster12Weapon::shootPos)
        .Add("subBulletPath", &NMonster12Weapon::subBulletPath, Names::Template)
        .Add("divideBulletPath", &NMonster12Weapon::divideBulletPath, Names::Template);
}

void NMonster12Weapon::ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                                 const std::string& type) {
    if (type == "CREATE") LayFan(target, startPos, castTag);
    if (type == "SHOOT") LetGo(target);
}

void NMonster12Weapon::LayFan(Ref<Transform> target, Vector3 startPos, const std::string& castTag) {
    // The fan is aimed at the target: without one there is no fan.
    if (!target) return;
    ReloadClip();
    Msg::WeaponShootBegin.Send(this);

    const Vector3 toTarget = target->Position() - startPos;
    const float aim = glm::length(toTarget) <= sameSpot ? 0 : AngleOf(Vector2(toTarget));
    for (int shot = 0; shot < BulletClipLimit(); ++shot) {
        const Vector3 dir{DirectionOf(aim + static_cast<float>(Random::Below(-fanHalfWidth, fanHalfWidth))), 0};
        for (const Ref<BulletBase> carrier : GetBulletsByFire(castTag, dir, startPos + dir * carrierOffset)) {
            bullets.emplace_back(carrier);
            LayCluster(carrier, startPos, aim);
            Freeze(*carrier, carrierSpeedShare * bulletSpeed);
            carrier->BrightBulletAnima(carrierFadeSeconds, 0);
        }
    }
    SetBulletClipCount(0);
}

// Most of the small shots keep near the aim line, and those nearest it show first.
void NMonster12Weapon::LayCluster(Ref<BulletBase> carrier, Vector3 startPos, float aim) {
    for (int i = 0; i < clusterSize; ++i) {
        const float r = Random::Float(0, clusterRange);
        // The sine pulls the draw in toward the aim: 15 gives about 4.4 degrees, 30 gives 0, 45
        // about 13.2 and 60 the full 60.
        const float deviation = r * (1 + std::sin(-180 * r / clusterRange * degreesToRadians));
        const Vector3 dir{DirectionOf(aim + (Random::Int(0, 1) == 0 ? deviation : -deviation)), 0};
        // A draw of 30 gives q 0.5 and a factor from 0.28 to 0.52; 15 or 45 gives q 0.25 and 0.34
        // to 0.46; 0 or 60 gives 0.4.
        const float q = (r > clusterRange / 2 ? clusterRange - r : r) / clusterRange;
        const float spread = q * 2 * clusterSpread;
        const float factor = Random::Float(carrierSpeedShare - spread, carrierSpeedShare + spread);

        // The one factor sets both distance and speed, so a shot that starts farther out also
        // flies faster and the cloud opens as it goes.
        const Ref<BulletBase> small = CreateBullet(subBulletPath, ConstDefine::PlayerTag, dir, startPos + dir * factor);
        if (!small) continue;
        Freeze(*small, factor * bulletSpeed);
        small->powerType = BulletPowerType::SMALL;
        small->BrightBulletAnima(clusterFadeSeconds, (1 - 2 * q) * clusterLatestFade);
        bullets.emplace_back(small);
    }

    const auto cluster = carrier.As<BulletMonster12>();
    if (!cluster) return;
    // The hidden bullets go to the carrier and not into the weapon's list, so LetGo does not start
    // them.
    Bullets hidden;
    for (int i = 0; i < carried; ++i) {
        if (const auto bullet = CreateBullet(divideBulletPath, ConstDefine::PlayerTag, {}, parked)) {
            hidden.push_back(bullet);
        }
    }
    cluster->SetSubBullets(hidden);
}

void NMonster12Weapon::LetGo(Ref<Transform> target) {
    Bullets released;
    // The walk runs on a list already detached from the member. A repeated call finds nothing to
    // release but still sends WeaponShoot.
    WalkAllBullets(std::exchange(bullets, {}), [&](Ref<BulletBase> bullet) {
        bullet->canMove = true;
        released.push_back(bullet);
    });
    if (target) {
        Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), released, target->Position() - GetWeaponeFireWorldPos());
    } else {
        Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), released);
    }
}

void NMonster12Weapon::StopShoot() {
    EnemyWeaponBase::StopShoot();
    WalkAllBullets(std::exchange(bullets, {}), [](Ref<BulletBase> bullet) {
        // The carrier's hidden bullets are out of this list's reach, so they are cleared through
        // it before it dies.
        if (const auto cluster = bullet.As<BulletMonster12>()) cluster->ClearSubBullets();
        bullet->Die();
    });
}

// Counts live handles; the list's size would include bullets that have gone since they were laid.
int NMonster12Weapon::FrozenCount() const {
    return static_cast<int>(std::ranges::count_if(bullets, [](const BulletFlight& bullet) { return bool(bullet); }));
}
