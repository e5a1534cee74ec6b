/*
 * Makes items act on the hub's death and hit messages, from splash damage and speed boosts to
 * dropped hearts and bursts of bullets. SetUpToBody registers the handlers, in some items by which
 * side wears the item. Each handler first checks that the message concerns the wearer: KillBy for
 * deaths, IsOwnHit or IsWearer for hits. Speed boosts are written straight into the wearer's
 * moveSpeed, so the items that make them keep a running total and take it off again in
 * RemoveFromBody.
 */
#include "game/prosthesis/scripted/KillItems.h"

#include "game/bullet/BulletBase.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Prosthesis_40);
REGISTER_COMPONENT(Prosthesis_53);
REGISTER_COMPONENT(Prosthesis_8);
REGISTER_COMPONENT(Prosthesis_62);
REGISTER_COMPONENT(Prosthesis_64);
REGISTER_COMPONENT(Prosthesis_89);

namespace {

// ---- Prosthesis_40
constexpr float splashRadius = 5;
constexpr float splashDamage = 1;

// ---- Prosthesis_53
constexpr float playerRushStep = 0.5f, enemyRushStep = 1;
// Ten steps make a full rush: 10 x 0.5 adds 5 to a player's speed, 10 x 1 adds 10 to an enemy's.
constexpr int rushSteps = 10;
constexpr float rushStepSeconds = 0.05f;
constexpr float rushSeconds = 5;

// ---- Prosthesis_8
constexpr float playerHitSpeed = 0.5f, playerHitSpeedTop = 22;
constexpr float playerHitSeconds = 5;
constexpr float enemyHitSpeedShare = 0.5f;  // Of the role row's speed.
constexpr float enemyHitSeconds = 8;

// ---- Prosthesis_62
constexpr float heartDropNearest = 3, heartDropFarthest = 5;
constexpr const char* heartPath = "prefabs/common/BloodGood";

// ---- Prosthesis_64
constexpr float coolDownAdvance = -0.4f;
constexpr float enemyIntervalFactor = 0.5f;

// ---- Prosthesis_89
constexpr const char* burstBullet = "prefabs/bullet/Bullet_5P";
constexpr float burstGrid = 0.04f;
constexpr float burstPull = 0.7f;  // Towards the middle of the sprite.
constexpr float burstSpeedLeast = 1.6f, burstSpeedMost = 3.6f;
constexpr float burstAccelerationLeast = 0.8f, burstAccelerationMost = 3.2f;
constexpr float burstDamage = 1;

// The dead role and the bullet that killed it, when that is one of `wearer`'s.
struct Kill {
    Ref<RoleProperty> dead;
    Ref<BulletBase> bullet;
};

// Expects the dead role in slot 0 and the killing bullet in slot 1. Gives nothing if the wearer or
// either object is missing or the bullet has another owner, so callers can use both members of a
// Kill without testing them.
std::optional<Kill> KillBy(Ref<RoleProperty> wearer, const Payload& msg) {
    const auto dead = msg[0].AsObject<RoleProperty>();
    const auto bullet = msg[1].AsObject<BulletBase>();
    if (!wearer || !dead || !bullet || bullet->Owner() != wearer) return std::nullopt;
    return Kill{dead, bullet};
}

}  // namespace

// ---- SpeedLoanItem

void SpeedLoanItem::Lend(float amount, float seconds) {
    rolePro->moveSpeed += amount;
    // Loans stack, each with its own timer: two of 0.5 taken a second apart add 1 together, and
    // run out a second apart.
    lent += amount;
    StartRoutine(PayBack(amount, seconds));
}

Routine SpeedLoanItem::PayBack(float amount, float seconds) {
    co_await GameSeconds(seconds);
    rolePro->moveSpeed -= amount;
    lent -= amount;
}

// Takes back at once whatever unfinished loans still add. A routine left running would subtract
// its loan a second time, and zeroing lent makes a repeated removal subtract nothing.
void SpeedLoanItem::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();  // Ends the routines that would pay back.
    if (rolePro) rolePro->moveSpeed -= std::exchange(lent, 0.0f);
}

// ---- Prosthesis_40

void Prosthesis_40::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (OnPlayer()) Listen(Msg::RoleDie, &Prosthesis_40::OnDie);
    if (OnEnemy()) Listen(Msg::RoleHitted, &Prosthesis_40::OnHitted);
}

void Prosthesis_40::OnDie(const Payload& msg) {
    if (const auto kill = KillBy(rolePro, msg))
        HitAround(kill->dead->GetTransform()->Position(), {.attackEntity = kill->bullet, .damage = splashDamage},
                  kill->dead->GetSceneObject());
}

// Passes over hits of type DOUBLE because the hits dealt here, built by FollowUpHit, have that
// type themselves. Without the check one hit could set off the next without end.
void Prosthesis_40::OnHitted(const Payload& msg) {
    const auto hit = msg[0].As<HitInfoStu>();
    const auto role = msg[1].AsObject<RoleProperty>();
    if (!hit || !role || !IsOwnHit(*hit) || hit->hitType == HitType::DOUBLE) return;
    HitAround(role->GetTransform()->Position(), FollowUpHit(hit->attackEntity), role->GetSceneObject());
}

// Gathers the roles first and hits them afterwards, so a role with three colliders in the circle
// is still struck once. The role at the centre and the wearer are left out.
void Prosthesis_40::HitAround(Vector3 centre, HitInfoStu hit, Ref<SceneObject> spared) {
    std::vector<Ref<IRoleActionListen>> struck;
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(Vector2(centre), splashRadius)) {
        if (collider->Tag() != ConstDefine::EnemyTag) continue;
        const Ref<SceneObject> body = collider->GetSceneObject();
        if (body == spared || (rolePro && body == rolePro->GetSceneObject())) continue;
        const auto role = body->GetComponent<IRoleActionListen>();
        if (role && std::ranges::find(struck, role) == struck.end()) struck.push_back(role);
    }
    for (const auto& role : struck) {
        // Tested again because an earlier hit in this loop may have ended a role gathered above.
        if (role) role->Hitted(hit);
    }
}

// ---- Prosthesis_53

void Prosthesis_53::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (OnPlayer()) Listen(Msg::RoleDie, &Prosthesis_53::OnDie);
    if (OnEnemy()) Listen(Msg::RoleHitted, &Prosthesis_53::OnHitted);
}

void Prosthesis_53::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    AddRush(-rushSpeed);
}

void Prosthesis_53::OnDie(const Payload& msg) {
    if (KillBy(rolePro, msg)) StartRush(playerRushStep);
}

void Prosthesis_53::OnHitted(const Payload& msg) {
    const auto hit = msg[0].As<HitInfoStu>();
    if (hit && msg[1].AsObject<RoleProperty>() && IsOwnHit(*hit)) StartRush(enemyRushStep);
}

// A new rush takes over from one that runs, so that rushes never pile up beyond one full rush.
void Prosthesis_53::StartRush(float step) {
    // Stopping leaves rushSpeed as it is, and the new routine climbs from there: a player's rush
    // that had sunk to 2 needs six steps of 0.5 to reach 5 again.
    Routines::Stop(rush);
    rush = StartRoutine(Rush(step));
}

// Climbs to the full amount, holds it, then steps down to zero. Started while the last rush is at
// its full height, it skips the climb and begins the hold anew.
Routine Prosthesis_53::Rush(float step) {
    const float full = step * rushSteps;
    while (rushSpeed < full) {
        AddRush(std::min(step, full - rushSpeed));
        co_await GameSeconds(rushStepSeconds);
    }
    co_await GameSeconds(rushSeconds);
    while (rushSpeed > 0) {
        // The smaller of the two keeps the last step from passing zero, which would leave the
        // wearer slower than before the rush.
        AddRush(-std::min(step, rushSpeed));
        co_await GameSeconds(rushStepSeconds);
    }
}

void Prosthesis_53::AddRush(float amount) {
    if (!rolePro) return;
    rolePro->moveSpeed += amount;
    rushSpeed += amount;
}

// ---- Prosthesis_8

void Prosthesis_8::SetUpToBody() {
    SpeedLoanItem::SetUpToBody();
    // Only the first copy listens, so that one hit does not lend once for each copy.
    if (!HasWearer() || !FirstCopy()) return;
    if (OnPlayer()) Listen(Msg::RoleHitted, &Prosthesis_8::OnPlayerHit);
    if (OnEnemy()) Listen(Msg::RoleHitted, &Prosthesis_8::OnEnemyHit);
}

void Prosthesis_8::OnPlayerHit(const Payload& msg) {
    const auto hit = msg[0].As<HitInfoStu>();
    const auto role = msg[1].AsObject<RoleProperty>();
    if (!hit || !role || !IsOwnHit(*hit) || role->RoleType() != RoleTypeEnum::ENEMY) return;
    // The cap is tested before lending, so a speed of 21.8 still earns another 0.5; from 22 on,
    // hits lend nothing.
    if (!GAssetMgr::GetPlayerRoleEntityInfo(rolePro->RoleName()) || rolePro->MoveSpeed() >= playerHitSpeedTop) return;
    Lend(playerHitSpeed, playerHitSeconds);
}

void Prosthesis_8::OnEnemyHit(const Payload& msg) {
    const auto hit = msg[0].As<HitInfoStu>();
    const auto role = msg[1].AsObject<RoleProperty>();
    if (!hit || !role || !IsOwnHit(*hit) || role->RoleType() != RoleTypeEnum::PLAYER) return;
    // A share of the table's speed, not of the present one, so repeated loans add up evenly and do
    // not compound. A row speed of 4 lends 2 a hit.
    if (const auto* row = GAssetMgr::GetEnemyRoleEntityInfo(rolePro->RoleName()))
        Lend(row->moveSpeed * enemyHitSpeedShare, enemyHitSeconds);
}

// ---- Prosthesis_62

void Prosthesis_62::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::RoleHitted, &Prosthesis_62::OnHitted);
}

void Prosthesis_62::OnHitted(const Payload& msg) {
    if (!IsWearer(msg[1].AsObject<RoleProperty>())) return;
    const Vector3 at = Util::GetRandomNoBarrierPositionCircleByAStar(rolePro->GetTransform()->Position(),
                                                                     heartDropFarthest, heartDropNearest);
    // The search may find no free spot in the ring; this hit then drops nothing.
    if (Util::IsNoPosition(at)) return;
    if (const Ref<SceneObject> heart = Util::CreateEntityByPath(heartPath, at))
        GameMgr::AddEntityToCreateObjectList(heart);
}

// ---- Prosthesis_64

void Prosthesis_64::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::RoleDie, &Prosthesis_64::OnDie);
}

// Books a change of minus half the interval in the gun ledger, so 0.4 gets -0.2. A player's guns
// are left as they are.
void Prosthesis_64::WeaponInit(Ref<GWeaponBase> gun) {
    if (OnEnemy()) gunChanges.Add(gun, &GunStats::shootInterval, -gun->shootInterval * enemyIntervalFactor);
}

void Prosthesis_64::OnDie(const Payload& msg) {
    if (!KillBy(rolePro, msg)) return;
    const auto skills = RoleInfoMgr::GetDefaultProsthesisSkillMgr();
    if (!skills) return;
    for (const auto& skill : GProsthesisSkillMgr::Skills(skills->GetAllCoolingProthesisSkills())) {
        if (skill) skill->ChangeSkillCoolTime(coolDownAdvance);
    }
}

// ---- Prosthesis_89

void Prosthesis_89::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::RoleDie, &Prosthesis_89::OnDie);
}

void Prosthesis_89::OnDie(const Payload& msg) {
    const auto kill = KillBy(rolePro, msg);
    if (!kill || kill->dead->RoleType() != RoleTypeEnum::ENEMY) return;
    const Ref<SpriteRenderer> sprite = kill->dead->BodySprite();
    if (!sprite) return;
    const Vector3 centre = sprite->GetTransform()->Position();
    // The picture's own layer: it lies on the role's shape, wherever the role's colliders are.
    const auto layer = static_cast<LayerMask>(1) << sprite->Layer();
    for (const Vector3 point : ColliderCalUtil::SpriteAddPolygonGatherInsidePoints(sprite, burstGrid, layer)) {
        const Ref<BulletBase> bullet = BulletBase::Take(burstBullet);
        if (!bullet) return;
        // Draws each point towards the centre, so the cloud starts smaller than the picture: a
        // point 1 unit out starts at 0.7.
        bullet->SetWorldPosition(centre + burstPull * (point - centre));
        bullet->SetCastTag(ConstDefine::EnemyTag);
        const Vector2 dir = Util::GetPosByAngle(Random::Float(0, 360));
        bullet->Shoot({dir, 0}, Random::Float(burstSpeedLeast, burstSpeedMost), GunStats::unlimitedRange, burstDamage);
        bullet->SetAcceleratedVelocity(Random::Float(burstAccelerationLeast, burstAccelerationMost));
    }
}
