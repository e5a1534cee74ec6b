// The base of the player's guns and of most enemy weapons: a good that turns one shot into pooled, launched bullets.
// A cast calls GetBulletsByFire, that calls GetBulletsByOneShoot for each shot, and that CreateBullet for each bullet.
//
// Sends "WeaponShootBegin" [weapon], "BulletShoot" [bullet, weapon, clip count, clip limit] for each bullet, and
// "WeaponShoot" [weapon, clip count, clip limit, Bullets, direction], of which the last two may be missing.
#pragma once

#include "game/bullet/BulletFlight.h"
#include "game/prosthesis/GGoodsBase.h"
#include "game/weapon/GunStats.h"
#include "game/weapon/IWeaponListen.h"

class IRoleActionListen;
class Material;
class Sprite;

class GWeaponBase : public GGoodsBase, public GunStats, public IWeaponListen {
public:
    using Bullets = std::vector<Ref<BulletBase>>;

    static void Describe(Fields<GWeaponBase>& fields);

    // ---- Numbers. Those without a rule of their own are the plain fields of GunStats.

    GunStats& Stats() { return *this; }

    // Goes back to the numbers of the template, and trims the clip and the reserve to them.
    void RestoreOwnStats();
    // How often that has happened: a change made for a while is not taken back from numbers that were reset since.
    int OwnStatsRestores() const { return ownStatsRestores; }

    float Damage() const { return std::max(damage, 0.0f); }
    void SetDamage(float value) { damage = value; }
    float BulletSpeed() const { return bulletSpeed; }
    void SetBulletSpeed(float value) { bulletSpeed = std::max(value, 0.0f); }
    float Recoil() const { return recoil; }
    void SetRecoil(float value) { recoil = std::max(value, 0.0f); }
    float BulletScale() const { return bulletScale; }
    void SetBulletScale(float value) { bulletScale = std::max(value, 0.0f); }
    int RepeatShootRatio() const { return std::clamp(repeatShootRatio, 0, 800); }
    void SetRepeatShootRatio(int value) { repeatShootRatio = value; }
    int TraceCountEveryClip() const { return traceCountEveryClip; }
    void SetTraceCountEveryClip(int value) { traceCountEveryClip = std::max(value, 0); }
    int DivideRotateCount() const { return divideRotateCount; }
    void SetDivideRotateCount(int value) { divideRotateCount = std::max(value, 0); }
    int BulDoubleDamagePercent() const { return std::clamp(bulDoubleDamagePercent, 0, 80); }
    void SetBulDoubleDamagePercent(int value) { bulDoubleDamagePercent = value; }
    virtual int AcceleratedVelocity() const { return acceleratedVelocity; }
    virtual void SetAcceleratedVelocity(int value) { acceleratedVelocity = std::max(value, 0); }

    // The reserve beside the clip.
    int BulletCount() const { return bulletCount; }
    virtual void SetBulletCount(int value) { bulletCount = value; }
    // A weapon that lays patterns reads it as the size of a ring.
    virtual int BulletLimit() const { return bulletLimit; }
    virtual void SetBulletLimit(int value) { bulletLimit = value; }

    int BulletClipCount() const { return bulletClipCount; }
    virtual void SetBulletClipCount(int value) { bulletClipCount = value; }
    int BulletClipLimit() const { return bulletClipLimit; }
    virtual void SetBulletClipLimit(int value) { bulletClipLimit = value; }

    // The clip as it is shown and refilled.
    virtual int _BulletClipCount() const { return bulletClipCount; }
    virtual int _BulletClipLimit() const { return bulletClipLimit; }

    int BulletCountInOneClip() const { return bulletCountInOneClip; }
    void SetBulletCountInOneClip(int value) { bulletCountInOneClip = std::max(value, 0); }

    // Enemies choose their way of firing a gun by it.
    int Weight() const { return weight; }
    void SetWeight(int value) { weight = value; }

    WeaponShootSumType ShootSumType() const { return shootSumType; }
    void SetShootSumType(WeaponShootSumType value) { shootSumType = value; }

    // A value above 10 overheats the gun. Each write of the flag sends "GunOverheat" [flag, weapon].
    float GunOverheatValue() const { return gunOverheatValue; }
    void SetGunOverheatValue(float value);
    bool IsGunOverheat() const { return isGunOverheat; }
    void SetIsGunOverheat(bool value);

    const std::string& GunID() const { return gunID; }
    bool Ind() const { return ind; }
    bool IsReloading() const { return reloading; }
    const std::string& BulletName() const { return bulletName; }
    const std::string& FireLight() const { return fireLight; }

    // The template that is fired: the path added last, or else the weapon's own.
    const std::string& CurrentBulletName() const { return bulletNames.empty() ? bulletName : bulletNames.back(); }
    void AddBulletPath(const std::string& path);
    void RemoveBulletPath(const std::string& path);

    // ---- The holder.

    void SetOwner(Ref<RoleProperty> owner) override { GGoodsBase::SetOwner(owner); }
    void SetRoleActionListen(Ref<IRoleActionListen> listen) { _roleActionListen = listen; }
    RoleTypeEnum OwnerRoleType() const;
    bool IsSameWeapon(Ref<RoleProperty> role) const;

    // Puts the weapon on the holder's child "weaponPoint".
    virtual void SetPositionInPlayer(Ref<Transform> parent);
    virtual void HandGun() {}
    virtual void SetHandSprite(const Sprite*) {}
    void ShowGun() { SetActive(true); }
    virtual void HideGun() {}

    // Aims at a point, and goes in front of or behind the holder.
    virtual void RecieveTargetV3(Vector3) {}
    virtual void AutoFAB(Vector3) {}
    virtual void RecRoleFrontOrBehind(bool) {}

    virtual void DropWeapon();
    virtual void CloseWeapon() { WeaponDisable(); }
    virtual void WeaponDisable() {}
    virtual void RecycleAllBullet() {}

    // ---- Firing.

    // The bullets are born at `pos` itself, and fly on away from the weapon.
    void ShootCast(Vector3 pos, const std::string& castTag) override;
    void ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag, const std::string& type) override;
    void ShootCast(Ref<Transform>, Vector3, const std::string&, const std::string&) override {}
    void CruelShootCast(Ref<Transform>, Vector3, const std::string&) override {}
    void AttackTip(Vector3) override {}
    void AttackTip(Ref<Transform>) override {}
    void StopShoot() override {}
    virtual void ReloadClip() {}

    // The trigger of a weapon that may charge: pressed, held for a frame, released.
    virtual void ShootBegin();
    virtual void Shoot(Vector3 pos, const std::string& castTag);
    virtual void ShootStop(Vector3 pos, const std::string& castTag);

    virtual Bullets GetBulletsByFire(const std::string& castTag, Vector3 dir, Vector3 pos);
    virtual Bullets GetBulletsByOneShoot(const std::string& castTag, Vector3 dir, Vector3 pos);
    Ref<BulletBase> CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                 Vector3 pos) override;
    Ref<BulletBase> CreateLineBullet(Ref<Transform>, Ref<Transform>) override { return {}; }
    virtual void WeaponPropertySetToBullet(Ref<BulletBase> bullet);
    virtual void SendBulletMsg(Ref<BulletBase> bullet);
    virtual bool CheckValidBornPos(Vector3) { return true; }

    // One time in five, makes `num` bullets at `pos`.
    void CreateExcessBullet(int num, Vector3 pos, const std::string& castTag);

    // Each is a fresh draw.
    virtual float ShootBulletSpeed() const;
    virtual float ShootDistance() const;
    virtual Vector3 GetShootDirByPos(Vector3 pos, int mess);
    virtual Vector3 GetShootDirByDir(Vector3 dir, int mess);

    // Calls with each bullet that is still there, of a list of Refs or of BulletFlights.
    template <class List, class Call>
    static void WalkAllBullets(List bullets, Call call) {
        for (const auto& bullet : bullets) {
            if (bullet) call(Ref<BulletBase>(bullet));
        }
    }

    // ---- Points and pictures.

    virtual Vector3 GetWeaponeRootWorldPos();
    Vector3 GetWeaponeFireWorldPos() override;
    Vector3 GetWeaponeFireWorldPos(std::uint8_t) override { return GetWeaponeFireWorldPos(); }
    Vector3 GetWeaponeFireWorldPos(Vector3 pos) override;
    Vector3 GetWeaponeFireWorldPosByDir(Vector3 dir) override;
    virtual void OpenFireLight(const std::string&, Vector3) {}
    void OpenFireLight(const std::string& path, Vector3 dir, Vector3 pos) override;

    virtual float ShootAngle() const { return 0; }
    virtual Ref<Material> RenderMat() { return {}; }
    const Sprite* GetWeaponeSprite() const;

    std::string gunID;
    bool ind = false;  // An enemy that dies drops it.
    bool enemyGun = false;
    std::string bulletName;
    std::string fireLight;

    Ref<IRoleActionListen> _roleActionListen;  // The holder.
    bool canShoot = true;
    bool reloading = false;
    float chargeTime = 0;
    int chargeShootCount = 1;  // Shots that the next trigger pull fires.

protected:
    void OnCreate() override;

    // A bullet from the pool with its place, owner and cast tag, and nothing else yet.
    Ref<BulletBase> TakeBullet(const std::string& bulletPath, const std::string& castTag, Vector3 pos);

    static void Append(Bullets& bullets, const Bullets& more) {
        bullets.insert(bullets.end(), more.begin(), more.end());
    }

    // The unit vector from the weapon to `pos`, over all three axes.
    Vector3 DirectionTo(Vector3 pos) const;

    // A unit direction, pushed aside by up to `mess` hundredths on each axis.
    static Vector3 Spread(Vector3 dir, int mess);

    // False within `clearance` of a wall, except for a bullet that is parked to be placed later.
    static bool IsClearOfWalls(Vector3 pos, float clearance);

    Ref<Transform> gunShootPos;
    float m_Time = 0;  // Since the last trigger pull.
    float gunOverheatValue = 0;
    bool isGunOverheat = false;
    int bulletCount = 0;
    int bulletClipCount = 0;
    int weight = 0;

private:
    // Fires away from the weapon towards `pos` and, if any bullet was made, begins the shot and counts it.
    Bullets FireFrom(Vector3 startPos, Vector3 pos, const std::string& castTag);
    void CopyFlagsTo(BulletBase& bullet) const;

    GunStats ownStats;
    int ownStatsRestores = 0;
    int bulletCountInOneClip = 0;
    WeaponShootSumType shootSumType = WeaponShootSumType::SINGLE;
};
