/*
 * Turns trigger calls into launched bullets and keeps the clip, overheating and charge that go
 * with them. One cast costs one round however many bullets it makes, and a cast that makes none
 * costs nothing and sends no shot message. Bullets are created before the round is counted, so
 * each "BulletShoot" goes out ahead of "WeaponShootBegin" and carries the clip count from before
 * the shot. The numbers can be changed during play, as OnCreate keeps a copy for RestoreOwnStats.
 */
#include "game/weapon/GWeaponBase.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/NotImplemented.h"
#include "game/roles/RoleProperty.h"

REGISTER_COMPONENT(GWeaponBase);

namespace {

constexpr float overheatLimit = 10;
constexpr float unitsPerMess = 0.01f;
constexpr int enemyExtraShotMess = 45;
constexpr int playerExtraShotMessFactor = 2;
constexpr int excessBulletPercent = 20;
constexpr Vector3 defaultWeaponPoint{0, 0, 0.00001f};

// Drops z before normalising, so a difference in depth cannot shorten the flat part: (3, 4, 10)
// gives (0.6, 0.8, 0).
Vector3 FlatDirection(Vector3 v) {
    return {Normalized(Vector2(v)), 0};
}

}  // namespace

void GWeaponBase::Describe(Fields<GWeaponBase>& fields) {
    fields.Inherit<GGoodsBase>()
        .Inherit<GunStats>()
        .Add("gunID", &GWeaponBase::gunID)
        .Add("ind", &GWeaponBase::ind)
        .Add("enemyGun", &GWeaponBase::enemyGun)
        .Add("bulletName", &GWeaponBase::bulletName, Names::Template)
        .Add("fireLight", &GWeaponBase::fireLight, Names::Template)
        .Add("bulletCount", &GWeaponBase::bulletCount)
        .Add("bulletClipCount", &GWeaponBase::bulletClipCount)
        .Add("bulletCountInOneClip", &GWeaponBase::bulletCountInOneClip)
        .Add("weight", &GWeaponBase::weight)
        .Add("shootSumType", &GWeaponBase::shootSumType);
}

void GWeaponBase::OnCreate() {
    GGoodsBase::OnCreate();
    gunShootPos = GetTransform()->Find("gun/gunShootPos");
    // Has to be copied before anything alters the numbers, since RestoreOwnStats returns to
    // exactly this state. An override of OnCreate must call this one, or the copy keeps the
    // defaults of GunStats.
    ownStats = Stats();
}

void GWeaponBase::RestoreOwnStats() {
    ++ownStatsRestores;
    Stats() = ownStats;
    // Trimmed after the numbers are back, so that the restored limits count. A clip of 30 under a
    // restored limit of 20 drops to 20, while a clip of 5 stays at 5.
    bulletClipCount = std::min(bulletClipCount, _BulletClipLimit());
    bulletCount = std::min(bulletCount, bulletLimit);
}

void GWeaponBase::SetGunOverheatValue(float value) {
    gunOverheatValue = value;
    // Exactly 10 does not overheat. A lower value does not clear the flag either: that takes
    // SetIsGunOverheat(false), which also sets the value to 0.
    if (value > overheatLimit) SetIsGunOverheat(true);
}

void GWeaponBase::SetIsGunOverheat(bool value) {
    isGunOverheat = value;
    if (!value) gunOverheatValue = 0;
    Msg::GunOverheat.Send(value, this);
}

void GWeaponBase::AddBulletPath(const std::string& path) {
    if (!path.empty()) bulletNames.push_back(path);
}

void GWeaponBase::RemoveBulletPath(const std::string& path) {
    // Takes out the oldest copy only. With A, B, A added, removing A leaves B, A, and A is still
    // the one fired.
    const auto first = std::ranges::find(bulletNames, path);
    if (first != bulletNames.end()) bulletNames.erase(first);
}

RoleTypeEnum GWeaponBase::OwnerRoleType() const {
    return m_Owner ? m_Owner->RoleType() : RoleTypeEnum::UNKOWN;
}

bool GWeaponBase::IsSameWeapon(Ref<RoleProperty> role) const {
    // Compares holders, not weapons.
    return role == m_Owner;
}

void GWeaponBase::SetPositionInPlayer(Ref<Transform> parent) {
    const Ref<Transform> point = parent->Find("weaponPoint");
    GetTransform()->SetParent(parent, Keep::Local);
    // The point's local position can be used as it is because the weapon now has the same parent.
    // `parent` must not be null.
    GetTransform()->SetLocalPosition(point ? point->LocalPosition() : defaultWeaponPoint);
}

void GWeaponBase::DropWeapon() {
    GetTransform()->SetParent(nullptr);  // Off its holder, even where there is no room.
    GameMgr::AddEntityToRoom(GetSceneObject());
}

// ---- Casts

void GWeaponBase::ShootCast(Vector3 pos, const std::string& castTag) {
    if (FireFrom(pos, pos, castTag).empty()) return;
    Msg::WeaponShoot.Send(this, BulletClipCount(), BulletClipLimit());
}

void GWeaponBase::ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag, const std::string&) {
    const Bullets bullets = FireFrom(startPos, pos, castTag);
    if (bullets.empty()) return;
    // This direction runs from startPos to pos, while the bullets fly along the flat line from the
    // weapon to pos. With the weapon at (0, 0), startPos (1, 1) and pos (4, 1), the message says
    // (1, 0) and the bullets take about (0.97, 0.24).
    Msg::WeaponShoot.Send(this, BulletClipCount(), BulletClipLimit(), bullets, Normalized(pos - startPos));
}

GWeaponBase::Bullets GWeaponBase::FireFrom(Vector3 startPos, Vector3 pos, const std::string& castTag) {
    Bullets bullets = GetBulletsByFire(castTag, FlatDirection(pos - GetTransform()->Position()), startPos);
    if (!bullets.empty()) {
        Msg::WeaponShootBegin.Send(this);
        SetBulletClipCount(BulletClipCount() - 1);
    }
    return bullets;
}

void GWeaponBase::ShootBegin() {
    if (!charge) return;
    chargeTime = 0;
    chargeShootCount = 1;
}

void GWeaponBase::Shoot(Vector3 pos, const std::string& castTag) {
    // Without charge, each call is a cast of its own.
    if (!charge) return ShootCast(pos, castTag);
    chargeTime += ConstDefine::GetDeltaTime(unScaleTime) * chargeSpeed;
    // Only whole units count: a chargeSpeed of 2 held for 1.6 seconds gives 3.2, so 3 shots. With
    // 8 rounds in the clip the head line then gets 0.4.
    chargeShootCount = static_cast<int>(chargeTime);
    Msg::proRoleHeadLine.Send(m_Owner->GetTransform(), chargeTime / BulletClipCount());
}

void GWeaponBase::ShootStop(Vector3 pos, const std::string& castTag) {
    if (charge) {
        // A short tap leaves 0 after the rounding down in Shoot, and still counts as one shot.
        if (chargeShootCount == 0) chargeShootCount = 1;
        ShootCast(pos, castTag);
    }
    Msg::RoleShootStop.Send(m_Owner->GetTransform());
}

// ---- From one shot to its bullets

GWeaponBase::Bullets GWeaponBase::GetBulletsByFire(const std::string& castTag, Vector3 dir, Vector3 pos) {
    // The first shot keeps the exact direction; only the extra ones are spread.
    Bullets bullets = GetBulletsByOneShoot(castTag, dir, pos);

    const bool oneMore = repeatShootRatio > 0 && Util::Roll1000Percent(repeatShootRatio);
    // A repeatShootCount of 2 and a won roll make 3 extra shots, so 4 in all.
    const int extraShots = repeatShootCount + (oneMore ? 1 : 0);
    int mess = gunRandomMess;
    // With a gunRandomMess of 10, an enemy's extra shots get 55 and a player's get 20. A player's
    // gun with 0 stays exact, an enemy's does not.
    if (OwnerRoleType() == RoleTypeEnum::ENEMY) mess += enemyExtraShotMess;
    if (OwnerRoleType() == RoleTypeEnum::PLAYER) mess *= playerExtraShotMessFactor;

    for (int shot = 0; shot < extraShots; ++shot) {
        // Each extra shot is spread from the original direction, not from the shot before it, so
        // the errors do not add up.
        Append(bullets, GetBulletsByOneShoot(castTag, GetShootDirByDir(dir, mess), pos));
    }
    return bullets;
}

GWeaponBase::Bullets GWeaponBase::GetBulletsByOneShoot(const std::string& castTag, Vector3 dir, Vector3 pos) {
    Bullets bullets;
    const int count = divideRotateCount + 1;
    for (int i = 0; i < count; ++i) {
        const Ref<BulletBase> bullet = CreateBullet(CurrentBulletName(), castTag, dir, pos);
        // A bullet that could not be made is left out, and the others keep their angles.
        if (!bullet) continue;
        if (count > 1) {
            bullet->divideRotateBullet = true;
            // The step is in whole degrees: 3 bullets get 0, 120 and 240, while 7 get steps of 51
            // and end at 306. All are launched along the same `dir`, and only this angle tells
            // them apart.
            bullet->divideRotateAngle = static_cast<float>(360 / count * i);
        }
        bullets.push_back(bullet);
    }
    return bullets;
}

Ref<BulletBase> GWeaponBase::CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                          Vector3 pos) {
    // The place is checked first, so a refused one takes nothing from the pool.
    const Ref<BulletBase> bullet = CheckValidBornPos(pos) ? TakeBullet(bulletPath, castTag, pos) : nullptr;
    if (!bullet) return {};
    // Comes before WeaponPropertySetToBullet, which may replace this scale with bulletScale; the
    // other way round, bulletScale would be lost.
    bullet->GetTransform()->SetLocalScale(Vector3(renderScale));
    CopyFlagsTo(*bullet);
    WeaponPropertySetToBullet(bullet);
    bullet->BulletVisible();

    // Opened before the launch, and it is this flight, not `bullet`, that decides what the caller
    // gets back.
    const BulletFlight flight(bullet);
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated. This way the random speed is drawn before the random distance.
    const float speed = ShootBulletSpeed();
    bullet->Shoot(dir, speed, ShootDistance(), Damage());
    // After the launch, which turns the whole bullet and would turn its picture a second time.
    if (renderRotateByDir) bullet->RenderRotateByDir(dir);
    SendBulletMsg(bullet);
    return flight;
}

Ref<BulletBase> GWeaponBase::TakeBullet(const std::string& bulletPath, const std::string& castTag, Vector3 pos) {
    const Ref<BulletBase> bullet = BulletBase::Take(bulletPath);
    if (!bullet) return {};
    bullet->SetWorldPosition(pos);
    bullet->SetOwner(m_Owner);
    bullet->SetCastTag(castTag);
    return bullet;
}

void GWeaponBase::CopyFlagsTo(BulletBase& bullet) const {
    // Flags are written even when false, so that nothing from a bullet's earlier use can stand in
    // for this weapon's setting.
    bullet.canPenetrate = canPenetrate;
    bullet.SetBounceCount(bounceCount);
    bullet.canDivide = canDivide;
    bullet.hitSlowSec = hitSlowSec;
    bullet.slayPercent = slayPercent;
    // Added to the bullet's own value, not set: 2 on the bullet and 3 on the weapon give 5. A
    // second call for the same launch would add it again.
    bullet.SetAcceleratedVelocity(bullet.AcceleratedVelocity() + AcceleratedVelocity());
    bullet.unScaleTime = unScaleTime;
    bullet.barrierHarmed = barrierHarmed;
    bullet.barrierGoodsPenetrate = barrierGoodsPenetrate;
    bullet.thrustDirectReverse = thrustDirectReverse;
    bullet.traceLimitTime = traceLimitTime;
    bullet.divideDisappearBulletNum = divideDisappearBulletNum;
    bullet.hitRoleBodyBounce = hitRoleBodyBounce;
    bullet.stayWhenStopTime = stayWhenStopTime;
    bullet.rotateAngleWhenStopLimit = static_cast<float>(rotateAngleWhenStopLimit);
    bullet.bounceRebuildCount = bounceRebuildCount;
    bullet.traceDegree = traceDegree;
    bullet.isEffect = false;
    bullet.bulBarrierSound = bulBarrierSound;
    bullet.burstBullet = burstGun;
}

void GWeaponBase::WeaponPropertySetToBullet(Ref<BulletBase> bullet) {
    if (!bullet) return;
    // Replaces the scale already set and does not multiply it; 0 and 1 both mean leaving it alone.
    if (bulletScale != 1 && bulletScale != 0) bullet->GetTransform()->SetLocalScale(Vector3(bulletScale));
    // Picks the first rounds of a clip. With a limit of 10 and a count of 3, bullets trace at 10,
    // 9 and 8 rounds left, but not at 7. Extra shots of one cast see the same count, so they trace
    // together.
    if (traceCountEveryClip > 0 && BulletClipLimit() - BulletClipCount() < traceCountEveryClip) {
        bullet->traceType = BulletBase::TraceType::FULLAUTO;
    }
}

void GWeaponBase::SendBulletMsg(Ref<BulletBase> bullet) {
    Msg::BulletShoot.Send(bullet, this, BulletClipCount(), BulletClipLimit());
}

void GWeaponBase::CreateExcessBullet(int num, Vector3 pos, const std::string& castTag) {
    // One roll decides for the whole batch. The bullets bypass FireFrom, so they use up no round
    // and send no "WeaponShoot", though each still sends its "BulletShoot".
    if (!Util::Roll100Percent(excessBulletPercent)) return;
    for (int i = 0; i < num; ++i) {
        CreateBullet(CurrentBulletName(), castTag, Spread(DirectionTo(pos), std::max(gunRandomMess, 0)), pos);
    }
}

bool GWeaponBase::IsClearOfWalls(Vector3 pos, float clearance) {
    return Util::IsNoPosition(pos) || !Physics::AnyInCircle(Vector2(pos), clearance, ConstDefine::Barrier2xLayer);
}

// ---- Speed, range and spread

float GWeaponBase::ShootBulletSpeed() const {
    const Vector2 range = shootSpeedScaleRange;
    // A range with a 0 at either end, or with its ends swapped, is ignored. With (0.8, 1.2), a
    // bulletSpeed of 10 gives 8 to 12.
    const bool isRange = range.x != 0 && range.y != 0 && range.x <= range.y;
    const float speed = std::max(bulletSpeed, 0.0f);  // Taking off an item may leave a debt.
    return isRange ? Random::Float(range.x, range.y) * speed : speed;
}

float GWeaponBase::ShootDistance() const {
    // A distance of 10 with a distanceRandom of 2 gives 8 to 12.
    return bulletLifeDistance + (distanceRandom != 0 ? Random::Float(-distanceRandom, distanceRandom) : 0);
}

Vector3 GWeaponBase::GetShootDirByPos(Vector3 pos, int mess) {
    // A negative mess counts as 0, as it would turn the bounds of the random draw around.
    return Spread(FlatDirection(pos - GetWeaponeRootWorldPos()), std::max(mess, 0));
}

Vector3 GWeaponBase::GetShootDirByDir(Vector3 dir, int mess) {
    return Spread(FlatDirection(dir), std::max(mess, 0));
}

Vector3 GWeaponBase::DirectionTo(Vector3 pos) const {
    return Normalized(pos - GetTransform()->Position());
}

Vector3 GWeaponBase::Spread(Vector3 dir, int mess) {
    // Expects a unit `dir`, since the push is not scaled to its length. A mess of 20 reaches 0.2,
    // and a sideways push of that size turns the shot by about 11 degrees.
    const float reach = mess * unitsPerMess;
    const Vector2 weight{1 - Util::SinRandomValue(), 1 - Util::SinRandomValue()};
    const Vector2 offset{Random::Float(-reach, reach), Random::Float(-reach, reach)};
    return Normalized(dir + Vector3(weight * offset, 0));
}

// ---- Points and pictures

Vector3 GWeaponBase::GetWeaponeRootWorldPos() {
    return GetTransform()->Position();
}

Vector3 GWeaponBase::GetWeaponeFireWorldPos() {
    // Without a child "gun/gunShootPos" the shot starts at the weapon's own position.
    return (gunShootPos ? gunShootPos : GetTransform())->Position();
}

Vector3 GWeaponBase::GetWeaponeFireWorldPos(Vector3) {
    NotImplemented("GWeaponBase::GetWeaponeFireWorldPos");
}

Vector3 GWeaponBase::GetWeaponeFireWorldPosByDir(Vector3) {
    NotImplemented("GWeaponBase::GetWeaponeFireWorldPosByDir");
}

void GWeaponBase::OpenFireLight(const std::string&, Vector3, Vector3) {
    NotImplemented("GWeaponBase::OpenFireLight");
}

const Sprite* GWeaponBase::GetWeaponeSprite() const {
    const Ref<Transform> picture = GetTransform()->Find("renderer");
    // Null if the child, its renderer or the sprite is missing, so callers have to check.
    const auto renderer = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
    return renderer ? renderer->GetSprite() : nullptr;
}
