/*
 * Fires one bullet and one flash from a fire point that can be turned towards the target. Both
 * short forms of ShootCast end in FireFrom, which works out the direction, plays the flash, and
 * takes and turns the bullet. The bullet is not launched here, and bulletSpeed is not applied to
 * it. Without a bulletName those casts do nothing, not even turn the fire point.
 */
#include "game/weapon/GSelfWeaponBase.h"

#include "game/bullet/BulletBase.h"
#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/roles/NotImplemented.h"

REGISTER_COMPONENT(GSelfWeaponBase);

namespace {

const char* FirePointName(std::uint8_t dir) {
    switch (dir) {
        case ConstDefine::DIR_F: return "F";
        case ConstDefine::DIR_B: return "B";
        case ConstDefine::DIR_R: return "R";
        case ConstDefine::DIR_L: return "L";
        default: return nullptr;
    }
}

}  // namespace

void GSelfWeaponBase::Describe(Fields<GSelfWeaponBase>& fields) {
    fields.Add("bulletName", &GSelfWeaponBase::bulletName, Names::Template)
        .Add("fireLight", &GSelfWeaponBase::fireLight, Names::Template)
        .Add("bulletSpeed", &GSelfWeaponBase::bulletSpeed)
        .Add("shootFirePos", &GSelfWeaponBase::shootFirePos);
}

Ref<Transform> GSelfWeaponBase::ShootFirePos() {
    if (!shootFirePos) shootFirePos = GetTransform()->Find("shootFirePos");
    // The fallback is stored too, so later calls skip the search, and a child added after the
    // first call is not picked up.
    if (!shootFirePos) shootFirePos = GetTransform();
    return shootFirePos;
}

Ref<BulletBase> GSelfWeaponBase::CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3,
                                              Vector3 pos) {
    // The direction goes unused: the bullet gets its owner, place and cast tag, and the caller
    // turns it.
    const Ref<BulletBase> bullet = BulletBase::Take(bulletPath);
    if (!bullet) return {};
    bullet->SetOwner(m_Owner);
    bullet->SetWorldPosition(pos);
    bullet->SetCastTag(castTag);
    return bullet;
}

void GSelfWeaponBase::ShootCast(Vector3 pos, const std::string& castTag) {
    if (!bulletName.empty()) FireFrom(GetWeaponeFireWorldPos(pos), pos, castTag);
}

void GSelfWeaponBase::ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag) {
    if (!bulletName.empty()) FireFrom(startPos, pos, castTag);
}

void GSelfWeaponBase::FireFrom(Vector3 firePos, Vector3 pos, const std::string& castTag) {
    const Vector3 dir = Normalized(pos - firePos);
    // The flash comes before the bullet is taken, so it plays even if no bullet can be had.
    OpenFireLight(fireLight, dir, firePos);
    if (const auto bullet = CreateBullet(bulletName, castTag, dir, firePos)) bullet->RenderRotateByDir(dir);
}

void GSelfWeaponBase::OpenFireLight(const std::string& path, Vector3 dir, Vector3 pos) {
    PooledEffects::PlayOnce(path, "FIRE", Util::WorldPosTranslateZ(pos), AngleOf(Vector2(dir)));
}

Vector3 GSelfWeaponBase::GetWeaponeFireWorldPos() {
    return ShootFirePos()->Position();
}

Vector3 GSelfWeaponBase::GetWeaponeFireWorldPos(Vector3 pos) {
    const Ref<Transform> pivot = ShootFirePos();
    const Ref<Transform> muzzle = pivot->Find("F");
    if (!muzzle) return pivot->Position();
    // Turn first, then read: the muzzle is a child and moves with the pivot, so reading it earlier
    // would give the place from the previous aim. Where the pivot is the weapon itself, the whole
    // weapon turns.
    pivot->SetRotation(Util::GetAngleByPos(pos, pivot->Position()));
    return muzzle->Position();
}

Vector3 GSelfWeaponBase::GetWeaponeFireWorldPos(std::uint8_t dir) {
    // An unknown direction falls back to the weapon's own position silently, while a known one
    // whose child is missing is logged first.
    if (const char* name = FirePointName(dir)) {
        if (const Ref<Transform> muzzle = ShootFirePos()->Find(name)) return muzzle->Position();
        Log::Error("{} has no fire point \"{}\"", Path(), name);
    }
    return GetTransform()->Position();
}

// There is no return statement, so this relies on NotImplemented not coming back.
Vector3 GSelfWeaponBase::GetWeaponeFireWorldPosByDir(Vector3) {
    NotImplemented("GSelfWeaponBase::GetWeaponeFireWorldPosByDir");
}

void GSelfWeaponBase::ShootCast(Vector3, Vector3, const std::string&, const std::string&) {
    NotImplemented("GSelfWeaponBase::ShootCast with an attack type");
}

void GSelfWeaponBase::ShootCast(Ref<Transform>, Vector3, const std::string&, const std::string&) {
    NotImplemented("GSelfWeaponBase::ShootCast at a target");
}

void GSelfWeaponBase::CruelShootCast(Ref<Transform>, Vector3, const std::string&) {
    NotImplemented("GSelfWeaponBase::CruelShootCast");
}
