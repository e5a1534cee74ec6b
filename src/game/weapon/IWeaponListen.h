// The contract through which a role fires any weapon. A cast tag is the tag of what the bullets hit: "Enemy" for the
// player's shots, "Player" for the enemies'.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class BulletBase;
class RoleProperty;
class Transform;

class IWeaponListen {
public:
    virtual void ShootCast(Vector3 pos, const std::string& castTag) = 0;

    // `type` selects one of the weapon's attacks, or is empty.
    virtual void ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag, const std::string& type) = 0;
    virtual void ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                           const std::string& type) = 0;

    // The warning that comes before an attack.
    virtual void AttackTip(Vector3 pos) = 0;
    virtual void AttackTip(Ref<Transform> target) = 0;

    // The attack of a dying enemy.
    virtual void CruelShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag) = 0;

    virtual void SetOwner(Ref<RoleProperty> owner) = 0;
    virtual Ref<BulletBase> CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                         Vector3 pos) = 0;

    // The muzzle: as it stands, for a direction code, when aiming at a point, and when aiming along a direction.
    virtual Vector3 GetWeaponeFireWorldPos() = 0;
    virtual Vector3 GetWeaponeFireWorldPos(std::uint8_t dir) = 0;
    virtual Vector3 GetWeaponeFireWorldPos(Vector3 pos) = 0;
    virtual Vector3 GetWeaponeFireWorldPosByDir(Vector3 dir) = 0;

    // Shows a muzzle flash.
    virtual void OpenFireLight(const std::string& path, Vector3 dir, Vector3 pos) = 0;

    // A beam stretched between two transforms.
    virtual Ref<BulletBase> CreateLineBullet(Ref<Transform> head, Ref<Transform> end) = 0;

    // Ends a running attack.
    virtual void StopShoot() = 0;

protected:
    ~IWeaponListen() = default;
};
