/*
 * Plays one of three bullet patterns as timed routines. ShootCast empties the clip and picks the
 * pattern: the column is created hidden and whole before its routine reveals it, while the ring
 * and the burst create their bullets one by one inside theirs. The routines keep bullets as
 * BulletFlight handles, since a bullet can go during a wait.
 */
#include "game/weapon/monsters/NMonster11Weapon.h"

#include "game/bullet/BulletBase.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/weapon/GButtleAttackUtil.h"

REGISTER_COMPONENT(NMonster11Weapon);

namespace {

constexpr float columnSpacing = 0.2f;
constexpr float columnClearance = 0.3f;
constexpr float columnRevealInterval = 0.016f;
constexpr float columnAcceleration = 2, columnTopSpeed = 3;

constexpr float orbitRadius = 0.5f;
constexpr int orbitPoints = 20;
constexpr float orbitFirstAngle = 90;
constexpr float orbitClearance = 0.2f;
constexpr float orbitLayInterval = 0.03f;
constexpr float orbitTurnMax = 50, orbitTurnRate = 100;
constexpr float orbitTopSpeed = 3, orbitAcceleration = 3;

constexpr int burstCount = 20;
constexpr float burstInterval = 0.1f;
constexpr float burstSpread = 60;
constexpr float burstTopSpeed = 1.5f, burstAcceleration = 3;
constexpr float homingFrom = 0.6f, homingUntil = 2;

}  // namespace

void NMonster11Weapon::ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                                 const std::string& type) {
    if (!target) return;
    ReloadClip();
    Msg::WeaponShootBegin.Send(this);
    // The whole clip counts as spent whichever pattern follows; a type that matches none spends it
    // too and lays nothing.
    bulletClipCount = 0;

    if (type == "LINE") {
        LayColumn(target, startPos, castTag);
    } else if (type == "CIRCLE") {
        LayOrbit(target, startPos, castTag);
    } else if (type == "RANDOM") {
        StopRoutine(burst);
        burst = StartRoutine(Burst(target, startPos, castTag));
    }
}

GWeaponBase::Bullets NMonster11Weapon::StillFlying(const Flights& flights) {
    Bullets bullets;
    WalkAllBullets(flights, [&](Ref<BulletBase> bullet) { bullets.push_back(bullet); });
    return bullets;
}

// ---- The column

void NMonster11Weapon::LayColumn(Ref<Transform> target, Vector3 startPos, const std::string& castTag) {
    const RoomRect room = GGameState::CurrentRoomRect();
    // A target straight above or below counts as being on the right. The sign also mirrors the
    // bullet through its x scale.
    const Vector3 direction{target->Position().x >= startPos.x ? 1.0f : -1.0f, 0, 0};
    const float bottom = room.y - room.height / 2;

    Flights laid;
    // The division is cut to a whole number: a height of 2.1 gives 10 points, 0.2 to 2.0 above the
    // bottom edge.
    for (int i = 1; i <= static_cast<int>(room.height / columnSpacing); ++i) {
        const Vector3 point{startPos.x, bottom + columnSpacing * static_cast<float>(i), 0};
        if (ColliderCalUtil::IsBarrierInCircleCol(point, columnClearance)) continue;
        const Ref<BulletBase> bullet = CreateBullet(bulletPath, castTag, direction, point);
        if (!bullet) continue;
        bullet->SetSpeed(0);
        bullet->SetBulletScale({direction.x, 1, 1});
        bullet->SetActive(false);
        laid.emplace_back(bullet);
    }

    // Done before the empty check, so even a column that finds no room ends the earlier one's
    // routine.
    StopRoutine(column);
    if (laid.empty()) {
        Log::Error("monster11 no bul count");
        return;
    }
    column = StartRoutine(RevealColumn(laid));
    Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), StillFlying(laid), target->Position() - startPos);
}

// About one bullet a frame, in a random order; then the whole column sets off at once. It may do so after the ambusher
// has died, and when its room is won by then, it goes at once.
Routine NMonster11Weapon::RevealColumn(Flights column) {
    // The draw uses up this copy, while column keeps the full set for the launch.
    Flights waiting = column;
    while (!waiting.empty()) {
        const auto picked = waiting.begin() + Random::Below(0, static_cast<int>(waiting.size()));
        if (const Ref<BulletBase> bullet = *picked) {
            bullet->SetActive(true);
            bullet->canMove = false;
        }
        waiting.erase(picked);
        // No wait follows the last draw: 50 bullets take 49 waits, about 0.78 seconds. A bullet
        // that has gone still costs its turn.
        if (!waiting.empty()) co_await GameSeconds(columnRevealInterval);
    }
    WalkAllBullets(column, [this](Ref<BulletBase> bullet) {
        bullet->SetAcceleratedVelocity(columnAcceleration);
        bullet->speedMax = columnTopSpeed;
        bullet->canMove = true;
        Announce(bullet);
    });
    DefuseWhenRoomIsWon(StillFlying(column));
}

// ---- The orbit

void NMonster11Weapon::LayOrbit(Ref<Transform> target, Vector3 startPos, const std::string& castTag) {
    std::vector<Vector3> points =
        GButtleAttackUtil::GetCirclePosByRadius(startPos, orbitRadius, 0, 360, orbitPoints, orbitFirstAngle);
    std::erase_if(points, [](Vector3 point) { return ColliderCalUtil::IsBarrierInCircleCol(point, orbitClearance); });
    // Leaves before StopRoutine, so with every point blocked a ring already being laid carries on.
    if (points.empty()) return;

    // Fixed at the cast: the ring heads for where the target stood, even if it moves while the
    // ring is laid.
    const Vector3 direction = Normalized(target->Position() - startPos);
    StopRoutine(orbit);
    orbit = StartRoutine(FillOrbit(target, std::move(points), startPos, direction, castTag));
}

// The points and the tag come by value because the routine runs on after LayOrbit has returned;
// references would be left dangling at the first wait.
Routine NMonster11Weapon::FillOrbit(Ref<Transform> target, std::vector<Vector3> points, Vector3 startPos,
                                    Vector3 direction, std::string castTag) {
    Flights ring;
    for (const Vector3 point : points) {
        co_await GameSeconds(orbitLayInterval);
        // Created at the muzzle; its place on the ring goes in through SetCircularMotionPos.
        // Twenty free points take 0.6 seconds.
        const Ref<BulletBase> bullet = CreateBullet(bulletPath, castTag, direction, startPos);
        if (!bullet) continue;
        ring.emplace_back(bullet);
        bullet->SetCircularMotionPos(point);
        bullet->motionType = BulletData::MotionType::CIRCLE;
        bullet->SetSpeed(0);
        bullet->canMove = false;
        Announce(bullet);
        DefuseWhenRoomIsWon({bullet});
    }
    // Without a target the ring stays where it was laid.
    if (!target) co_return;
    // Released together once the last is laid, so that the ring keeps its shape.
    WalkAllBullets(ring, [](Ref<BulletBase> bullet) {
        bullet->canMove = true;
        bullet->angularSpeedMax = orbitTurnMax;
        bullet->angularSpeedRate = orbitTurnRate;
        bullet->speedMax = orbitTopSpeed;
        bullet->SetAcceleratedVelocity(orbitAcceleration);
    });
    Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), StillFlying(ring));
}

// ---- The homing burst

Routine NMonster11Weapon::Burst(Ref<Transform> target, Vector3 startPos, std::string castTag) {
    Flights burst;
    for (int shot = 0; shot < burstCount; ++shot) {
        // The loop runs its 2 seconds out even when the target goes early, and WeaponShoot is sent
        // at its end either way.
        co_await GameSeconds(burstInterval);
        // Each wisp is aimed at the target; once that is gone, there is nothing to aim at.
        if (!target) continue;
        const Ref<BulletBase> bullet = CreateBullet(bulletPath, castTag, {}, startPos);
        if (!bullet) continue;
        burst.emplace_back(bullet);
        bullet->speedMax = burstTopSpeed;
        bullet->SetSpeed(0);
        bullet->SetAcceleratedVelocity(burstAcceleration);
        // Read afresh for each wisp, so the burst follows a moving target. With the target at 30
        // degrees, wisps leave between -30 and 90.
        const float aim = Util::GetAngleByPos(target->Position(), startPos) + Random::Float(-burstSpread, burstSpread);
        bullet->SetDirect({DirectionOf(aim), 0});
        Announce(bullet);
        bullet->traceTarget = target->GetSceneObject();
        bullet->StartRoutine(Home(bullet));
        DefuseWhenRoomIsWon({bullet});
    }
    if (target) {
        Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), StillFlying(burst), target->Position() - startPos);
    } else {
        Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), StillFlying(burst));
    }
}

// Runs on the bullet, so that it outlives the weapon.
Routine NMonster11Weapon::Home(BulletFlight bullet) {
    // The handle is tested after each wait because the bullet may be gone by then. The second wait
    // is 1.4 seconds, so homing stops 2 seconds after launch, not 2 seconds after it began.
    co_await GameSeconds(homingFrom);
    if (bullet) bullet->traceType = BulletData::TraceType::FULLAUTO;
    co_await GameSeconds(homingUntil - homingFrom);
    if (bullet) bullet->traceType = BulletData::TraceType::NONE;
}
