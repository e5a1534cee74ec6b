/*
 * Bends, returns, homes, splits or weaves bullets once they have left the gun. Each item starts to
 * listen for the shot message when it is fitted, and its handler lets through only the wearer's
 * own bullets that come with a gun. The change is then written into the bullet's fields at once or
 * left to a named timer on the bullet. Those timers hold what they need by value and never refer
 * back to the item. The weaving item also raises two numbers of the gun itself.
 */
#include "game/prosthesis/scripted/BulletPathItems.h"

#include "game/bullet/BulletBase.h"
#include "game/core/hub/Msg.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Prosthesis_46);
REGISTER_COMPONENT(Prosthesis_48);
REGISTER_COMPONENT(Prosthesis_50);
REGISTER_COMPONENT(Prosthesis_69);
REGISTER_COMPONENT(Prosthesis_71);

namespace {

// ---- Prosthesis_46
constexpr const char* turnTimer = "BulletShoot";
constexpr float longRange = 4;  // A bullet that reaches further turns after the longest delay.
constexpr float turnDelayLeast = 0.5f, turnDelayMost = 2;
constexpr float aimReach = 4;  // How far ahead of a player wearer the point lies that the bullets turn to.

// ---- Prosthesis_48
constexpr const char* returnTimer = "Prosthesis_48_TurnBack";
constexpr float unlimitedReturnDelay = 2;
constexpr float enemyReturnDelay = 2;
constexpr float returnDelayLeast = 0.1f;

// ---- Prosthesis_50
constexpr float homingDegree = 2;
constexpr float enemyHomingSeconds = 3;

// ---- Prosthesis_69
constexpr const char* shedTimer = "Prosthesis_69_BulletShoot";
constexpr float playerShedInterval = 0.2f, otherShedInterval = 1.5f;
constexpr float shedShare = 0.5f;  // Of the damage and the range.
constexpr float shedTopSpeed = 4;
constexpr float shedScale = 0.5f;

bool Unlimited(float range) {
    return range <= 0;  // As bullets and guns read a range.
}

// Where a player aims: along the gun in hand, from the role's centre.
Vector3 AimPoint(Ref<RoleProperty> role) {
    // Falls back step by step: without a gun in hand the point is the role's centre, and without a
    // role it is the origin.
    const auto package = role ? role->GetComponent<RolePackage>() : nullptr;
    const auto gun = package ? package->CurrentHandGun() : nullptr;
    const Vector3 centre = role ? role->RoleCenterPos() : Vector3(0);
    return gun ? centre + Vector3(Util::GetPosByAngle(gun->ShootAngle()) * aimReach, 0) : centre;
}

// Called at each tick of the timer, so the bullet is tested anew: one that is small, held still or
// without speed sheds nothing at that tick.
void Shed(Ref<BulletBase> bullet) {
    if (bullet->powerType == BulletPowerType::SMALL || !bullet->canMove || bullet->Speed() <= 0) return;
    const float angle = Util::GetAngleByPos(bullet->Direct(), Vector3(0));
    for (const float side : {-90.0f, 90.0f}) {
        const Ref<BulletBase> copy =
            bullet->ReBuildBullet(bullet->GetMassCenter(), Vector3(Util::GetPosByAngle(angle + side), 0));
        if (!copy) continue;
        copy->SetDamage(bullet->Damage() * shedShare);
        // A copy that starts with range 6 and speed 7 ends up with 3 and 4; a speed of 3 would
        // stay 3, as the limit only cuts.
        if (!Unlimited(copy->distance)) copy->distance *= shedShare;
        copy->SetSpeed(std::clamp(copy->Speed(), 0.0f, shedTopSpeed));
        copy->SetBulletScale(Vector3(shedScale));
    }
}

}  // namespace

// ---- Prosthesis_46

void Prosthesis_46::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (rolePro) Listen(Msg::BulletShoot, &Prosthesis_46::OnBulletShoot);
}

void Prosthesis_46::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    if (!IsOwnBullet(bullet) || !msg[1].AsObject<GWeaponBase>()) return;
    const float d = bullet->distance;
    // A range of 3 gives a delay of 1.5; 0.6 gives 0.3, which is raised to 0.5; 9 or an unlimited
    // range gives 2.
    const float delay =
        std::clamp(d > longRange || Unlimited(d) ? turnDelayMost : d / 2, turnDelayLeast, turnDelayMost);
    const RoleTypeEnum side = OwnerRoleType();
    const Ref<RoleProperty> wearer = rolePro;
    // A turn still pending under this name is dropped, so the newest delay counts and the bullet
    // doesn't turn twice.
    GBehaviourExtension::TimeCorStop(bullet, turnTimer);
    // The side is fixed at the shot, but the aim is read when the timer runs: the bullet heads for
    // where the player points at that moment.
    GBehaviourExtension::TimeCor(bullet, turnTimer, delay, [bullet, side, wearer] {
        if (side == RoleTypeEnum::ENEMY) {
            bullet->ReverseDirect();
        } else if (side == RoleTypeEnum::PLAYER) {
            const Vector3 to = Util::SetPosZ(AimPoint(wearer), 0) - bullet->GetMassCenter();
            // Normalizing a vector of no length would divide by 0, so a bullet that is already at
            // the point gets a zero direction.
            bullet->BulletRotateByDir(glm::length(to) <= 1e-5f ? Vector3(0) : glm::normalize(to));
        }
    });
}

// ---- Prosthesis_48

void Prosthesis_48::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::BulletShoot, &Prosthesis_48::OnBulletShoot);
}

void Prosthesis_48::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    if (!IsOwnBullet(bullet) || !msg[1].AsObject<GWeaponBase>()) return;
    float delay = unlimitedReturnDelay;
    if (!Unlimited(bullet->distance)) {
        // Read before the doubling: a range of 3 gives a delay of 3 and a new range of 6, which
        // leaves room for the way back.
        delay = bullet->distance;
        bullet->distance *= 2;
    }
    // Replaces the delay only; an enemy's bullet keeps the doubled range.
    if (OnEnemy()) delay = enemyReturnDelay;
    const Ref<RoleProperty> wearer = rolePro;
    GBehaviourExtension::TimeCorStop(bullet, returnTimer);
    // If the wearer is gone by then, the bullet flies straight on.
    GBehaviourExtension::TimeCor(bullet, returnTimer, std::max(delay, returnDelayLeast), [bullet, wearer] {
        if (wearer && wearer->GetComponent<IRoleActionListen>()) bullet->ReverseDirect();
    });
}

// ---- Prosthesis_50

void Prosthesis_50::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (rolePackage && FirstCopy()) Listen(Msg::BulletShoot, &Prosthesis_50::OnBulletShoot);
}

void Prosthesis_50::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    if (!IsOwnBullet(bullet) || !msg[1].AsObject<GWeaponBase>()) return;
    bullet->traceType = BulletBase::TraceType::FULLAUTO;
    bullet->traceDegree = homingDegree;
    // For other wearers the time limit stays as the bullet had it.
    if (OnEnemy()) bullet->traceLimitTime = enemyHomingSeconds;
}

// ---- Prosthesis_69

void Prosthesis_69::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (rolePackage && FirstCopy()) Listen(Msg::BulletShoot, &Prosthesis_69::OnBulletShoot);
}

void Prosthesis_69::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    if (!IsOwnBullet(bullet) || !msg[1].AsObject<GWeaponBase>() || !bullet->ActiveInHierarchy()) return;
    const float interval = OnPlayer() ? playerShedInterval : otherShedInterval;
    // The timer below repeats without end, so an older one left beside it would shed additional
    // pairs.
    GBehaviourExtension::TimeCorStop(bullet, shedTimer);
    GBehaviourExtension::TimeCor(
        bullet, shedTimer, interval, [bullet] { Shed(bullet); }, GBehaviourExtension::endless);
}

// ---- Prosthesis_71

void Prosthesis_71::SetUpToBody() {
    bulletCount = 0;
    ScriptedItem::SetUpToBody();
    if (rolePackage && FirstCopy()) Listen(Msg::BulletShoot, &Prosthesis_71::OnBulletShoot);
}

// Unlike the weaving, this doesn't ask for the first copy, so a further copy adds its own volley
// and unit of range.
void Prosthesis_71::WeaponInit(Ref<GWeaponBase> gun) {
    if (!HasWearer()) return;
    gunChanges.Add(gun, &GunStats::repeatShootCount, 1);
    // A range of 0 means unlimited; adding 1 would cut the gun down to a range of 1.
    if (!Unlimited(gun->bulletLifeDistance)) gunChanges.Add(gun, &GunStats::bulletLifeDistance, 1);
}

void Prosthesis_71::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    // The third entry only has to hold a number; its value isn't used.
    if (!IsOwnBullet(bullet) || !msg[1].AsObject<GWeaponBase>() || !msg[2].As<int>()) return;
    // The count runs on from volley to volley: after three bullets (sine, cosine, sine) the next
    // volley begins with cosine.
    bullet->motionType = bulletCount % 2 == 0 ? BulletBase::MotionType::SNAKE_SIN : BulletBase::MotionType::SNAKE_COS;
    ++bulletCount;
}
