// A light weapon that is no good and keeps no clip: a bullet, a flash, and fire points by direction. It only lays its
// bullets out; launching them is left to the kinds.
#pragma once

#include "engine/scene/Component.h"
#include "game/weapon/IWeaponListen.h"

class GSelfWeaponBase : public Component, public IWeaponListen {
public:
    static void Describe(Fields<GSelfWeaponBase>& fields);

    // The child "shootFirePos", or else the weapon itself.
    Ref<Transform> ShootFirePos();

    void SetOwner(Ref<RoleProperty> owner) final { m_Owner = owner; }
    Ref<BulletBase> CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                 Vector3 pos) override;
    Ref<BulletBase> CreateLineBullet(Ref<Transform>, Ref<Transform>) override { return {}; }
    void ShootCast(Vector3 pos, const std::string& castTag) override;
    virtual void ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag);
    void OpenFireLight(const std::string& path, Vector3 dir, Vector3 pos) final;
    void AttackTip(Vector3) override {}
    void AttackTip(Ref<Transform>) override {}
    void StopShoot() override {}

    Vector3 GetWeaponeFireWorldPos() override;

    // Turns the fire point to `pos` if it has a child "F", and gives that child.
    Vector3 GetWeaponeFireWorldPos(Vector3 pos) override;

    // The fire point's child "F", "B", "R" or "L".
    Vector3 GetWeaponeFireWorldPos(std::uint8_t dir) override;

    // Not supported.
    Vector3 GetWeaponeFireWorldPosByDir(Vector3 dir) override;
    void ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag, const std::string& type) final;
    void ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag, const std::string& type) final;
    void CruelShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag) final;

protected:
    std::string bulletName;
    std::string fireLight;
    float bulletSpeed = 1;
    Ref<RoleProperty> m_Owner;

private:
    void FireFrom(Vector3 firePos, Vector3 pos, const std::string& castTag);

    Ref<Transform> shootFirePos;
};
