// The base of every projectile. A weapon takes it from its pool, places it and launches it; from then on it flies,
// hits, and goes back by itself. Its numbers are the plain fields of BulletData, with accessors where there is a rule.
// The template's first child holds "pos", the main sprite and the glow "light", in this order.
//
// Sends "BulletDisappear" [bullet], and "BulletColliderEffect" [transform, bullet] on touching an "Effect".
#pragma once

#include <any>
#include <map>
#include <optional>

#include "game/bullet/BulletData.h"
#include "game/bullet/BulletFlight.h"
#include "game/bullet/IBulletListen.h"
#include "game/roles/GameEntityBase.h"

class Collider;
class IRoleActionListen;
class Sprite;
class SpriteRenderer;

class BulletBase : public GameEntityBase, public BulletData, public IBulletListen {
public:
    static void Describe(Fields<BulletBase>& fields);

    // An active bullet from the pool of that template, entered among those that a door clears away; or nothing.
    static Ref<BulletBase> Take(const std::string& path);

    // ---- Launch and end (BulletBase.cpp).

    void SetWorldPosition(Vector3 pos);
    virtual void SetCastTag(const std::string& tag) { castTag = tag; }
    virtual void SetUnCastTag(const std::string& tag) { unCastTag = tag; }

    // The weapon has set its flags and is about to launch.
    virtual void BulletVisible() {}

    virtual void Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage);
    void ShootNoSmoke(Vector3 dir, float launchSpeed, float range, float hitDamage);

    // A launched copy, which takes over speed, range, damage, piercing, bounces, slow and slay, and nothing else.
    virtual Ref<BulletBase> ReBuildBullet(Vector3 from, Vector3 dir);

    // Die shows the disappearance effect, BulletDisappear sends the message, and Recycle does neither.
    virtual void Die();
    // Dies, and hurts nobody from now on: neither in whatever ending its kind plays out, nor by its disappearance
    // effect. Until the bullet is reset.
    void Defuse();
    bool Defused() const { return defused; }
    virtual void BulletDisappear();
    void Recycle() override;
    virtual void OnDied();
    void BulletDisapperLight(Vector3 pos);

    // Ends the flight, and makes the bullet what its template is.
    virtual void Reset();

    void SetHeadAndEndTrans(Ref<Transform>, Ref<Transform>) override {}
    void DisappearAnimation() override {}

    BulletState State() const { return state; }
    bool IsAlive() const { return state > BulletState::IDLE; }
    bool Visible() const { return visible; }
    float LifeProcess() const { return flyingTime / distance; }

    // How much of its range lies behind it, from 0 to 1.
    virtual float MoveProcess() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = std::max(std::min(value, speedMax), 0.0f); }
    float Damage() const { return damage; }
    void SetDamage(float value) { damage = std::max(value, 0.0f); }
    float AcceleratedVelocity() const { return acceleratedVelocity; }
    void SetAcceleratedVelocity(float value) { acceleratedVelocity = std::max(value, 0.0f); }
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float value) { angularSpeed = std::max(std::min(value, angularSpeedMax), 0.0f); }
    int BounceCount() const { return bounceCount; }
    void SetBounceCount(int value) { bounceCount = std::max(value, 0); }
    float HitRoleDelayTime() const { return hitRoleDelayTime; }
    void SetHitRoleDelayTime(float value) { hitRoleDelayTime = std::max(value, 0.0f); }

    // Values that last for one flight; a key that was never set gives an empty one.
    void SetParam(const std::string& key, std::any value) { paramDic[key] = std::move(value); }
    std::any GetParamByKey(const std::string& key) const;

    // ---- Course (BulletMotion.cpp).

    Vector3 Direct() const { return direct; }
    void SetDirect(Vector3 value);
    float DirAngle() const { return dirAngle; }
    void SetDirAngle(float degrees);

    // The object's rotation. Setting it steers the bullet, but leaves `dirAngle` alone.
    float DirQua() const;
    void SetDirQua(float degrees);

    float DivideRotate();
    Vector3 GetMassCenter() const;

    virtual void Move();
    virtual void StartMove();
    virtual void FindTraceTarget();
    Ref<SceneObject> FindNearestGameObj(Vector3 pos, float radius, Ref<SceneObject> self) const;

    // A copy that flies the opposite way.
    Ref<BulletBase> ReboundBullet();
    void ReverseDirect();
    void BulletRotateByDir(Vector3 dir) { SetDirect(dir); }
    void TurnRound(float) {}

    // Puts the bullet at `pos`, on a circle round its path.
    void SetCircularMotionPos(Vector3 pos);

    // ---- Hits (BulletHits.cpp).

    virtual void HitAnalyzeUpdate();

    // Judges one touched object; true when it counted.
    bool HitReslutAction(Vector2 point, Ref<Transform> hitObj);
    virtual void HitRoleAction(Vector2 point, Ref<Transform> hitObj);

    // The lasting effect of a kind on its target. The hit test does not call it.
    virtual void HitTargetAction(Ref<Collider>) {}

    void BounceBarrier(Vector3 hitPos);
    void DivideBullet(Vector3 from);

    // A role that was hit is safe from this bullet for half a second.
    bool CheckEnemyCanHit(Ref<Transform> role) const;
    void PushEnemyCanHitDic(Ref<Transform> role);
    void HitCoolDown();
    void HitSlow(int) {}

    virtual void PlayBulBarrierSound();
    void BulletSmoke(Vector2 point);
    static Vector3 CalAngleSmokeToRotate(Vector3 hit, Vector3 pos);

    // ---- Looks (BulletLooks.cpp). Each does nothing when its sprite is missing.

    virtual void SetBulletScale(Vector3 value);
    void SetRenderScale(Vector3 scale);
    void ChangeBulletRenderColor(Color color);
    void SetRenderAlpha(float value);
    void SetLightRenderAlpha(float value);
    void CloseLight();
    void BrightLightAnima(float seconds);
    void BrightBulletAnima(float seconds, float delay);
    void RenderRotateByDir(Vector3 dir);
    void RenderRotateByEuler(Vector3 euler);
    void SetEnemyBullet();
    void SetPlayerBullet();

    Ref<SpriteRenderer> render;
    Ref<SpriteRenderer> lightRender;
    std::string disapperPath;
    Vector3 disapperScale{1};
    std::string smokePath;

protected:
    // What a hit does, for every kind that judges its hits by itself.
    static constexpr float sameWallDegrees = 5;  // Two wall contacts closer than this around the bullet are one.
    static constexpr float slayDamage = 1000;
    static constexpr float pushPerThrust = 0.004f;
    static constexpr float slowSeconds = 5, slowFactor = 0.5f;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    float TimeStep() const;
    void AnnounceDisappearance();

    // Recycle as the base does it, whatever a kind makes of that.
    void ReturnToPool();

    Ref<Transform> posTrans;
    Color lightOriColor{0, 0, 0, 0};

private:
    friend class BulletFlight;

    bool defused = false;

    void RunState();
    void BeginStopping();
    void WaitAndCircle();
    void SplitAtRangeEnd();
    void FindSprites();
    void ResetLooks();

    // What the picture's turn in the world follows from: the bullet's turn and mirroring, and the local turns of the
    // body and the picture below it, with the mirroring over the picture. Empty for a picture elsewhere.
    struct PictureTurn {
        float bullet, body, picture;
        bool bulletMirrored, bodyMirrored;
        bool operator==(const PictureTurn&) const = default;
    };
    std::optional<PictureTurn> PictureTurnNow() const;
    void KeepRenderUpright();

    Vector3 StepAlongPath(float seconds);
    Vector3 SnakePoint(float wave) const;

    bool IsWall(const SceneMember& touched) const;
    bool IsStoppedBy(const SceneMember& wall) const;
    Vector2 ContactPoint(Collider& collider);
    bool HitWall(Vector2 point, Ref<Transform> wall);
    void StrikeRole(IRoleActionListen& role);
    void LeaveRole(Vector2 point, IRoleActionListen& role);

    // As it was when the picture was last set upright. While it stays so, so does the picture, and it is not set again:
    // setting it places the body and the picture, which lie apart in memory once thousands of bullets fly.
    std::optional<PictureTurn> uprightAt;

    BulletData fresh;  // As the template has it.
    const Sprite* freshSprite = nullptr;
    int flightSerial = 0;
    bool visible = false;
    std::map<Ref<Transform>, bool> hitEnemyCanHitDic;
    std::map<std::string, std::any> paramDic;
};
