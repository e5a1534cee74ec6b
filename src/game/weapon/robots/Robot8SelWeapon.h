// The caster's weapon. Its casts take turns: a ring round the fire point, the outline of the polygon `bulletArray`
// and the outline of the rectangle `bulletArrayRect`. The shots of a figure light up one after another where they
// hang, and the whole figure flies off together a moment after the last has lit: the ring outward, the outlines
// growing about the fire point so that each keeps its shape.
//
// Sends "BulletShoot" [bullet, weapon, shots still to lay, shots in the figure, "none" or "last" for a rectangle]
// and, at the release, "WeaponShoot" [weapon, 0, clip limit, Bullets, direction].
#pragma once

#include "game/bullet/BulletFlight.h"
#include "game/weapon/EnemyWeaponBase.h"

class BulletArrayEntity;

class Robot8SelWeapon : public EnemyWeaponBase {
public:
    using EnemyWeaponBase::ShootCast;

    static void Describe(Fields<Robot8SelWeapon>& fields);

    // The size of a ring, and three times the shots on an edge of an outline. At most 50.
    void SetBulletClipLimit(int value) override { bulletClipLimit = std::clamp(value, 0, mostBullets); }

    Vector3 GetWeaponeFireWorldPos() override { return ShootFirePos()->Position(); }
    void ShootCast(Vector3 pos, const std::string& castTag) override;
    void WeaponPropertySetToBullet(Ref<BulletBase> bullet) override;
    void SendBulletMsg(Ref<BulletBase> bullet) override;

    // Ends the figures that are still being laid out, and pops their shots.
    void WeaponDisable() override;

    int AttackIndex() const { return attackIndex; }

private:
    enum Figure { RING, POLYGON, RECTANGLE, figures };

    struct Volley {
        Figure figure;
        Vector3 firePos;
        Vector3 aim;
        std::vector<BulletFlight> bullets;
    };

    static constexpr int mostBullets = 50;
    static constexpr float ringRadius = 0.2f;
    static constexpr float ringReleaseSpeed = 1.8f;  // Times the bullet speed.
    static constexpr float outlineGrowth = 8;        // Of its own size a second, times the bullet speed.
    static constexpr float tracedRange = 5;
    static constexpr float releaseDelay = 0.2f;  // After the last shot has begun to light.
    static constexpr float lightDelay = 0.1f, lightSeconds = 0.3f;

    void LayRing(Volley& volley, const std::string& castTag);
    void LayOutline(Volley& volley, BulletArrayEntity& outline, const std::string& castTag);
    void LightUp(BulletBase& bullet, float delay, Color lit);
    Routine Release(Volley volley);
    void ForgetHanging(const std::vector<BulletFlight>& released);

    Ref<BulletArrayEntity> bulletArray;
    Ref<BulletArrayEntity> bulletArrayRect;
    float animaTime = 1;  // Over which a figure lights up, shot after shot.

    int attackIndex = RING;
    int readBulletLimit = 0;
    int readBulletCount = 0;
    std::string bulletType = "normal";
    std::vector<BulletFlight> hanging;  // Laid out and not yet released.
};
