// The dasher's weapon: an arc of ten shots that light up one after another round the muzzle, and fly off together
// along their spokes once the last of them is lit. Damage and range come from the shot's template.
#pragma once

#include "game/bullet/BulletFlight.h"
#include "game/weapon/GSelfWeaponBase.h"

class Robo6SelfWeapon : public GSelfWeaponBase {
public:
    void ShootCast(Vector3 pos, const std::string& castTag) override;

    // The holder is down: an arc that is still being lit goes back unfired.
    void StopShoot() override;

private:
    struct Spoke {
        BulletFlight bullet;
        Vector3 dir;
    };

    Routine LightAndLaunch(std::vector<Spoke> arc, Tween lastFade, bool lastMade);

    static constexpr int arcBullets = 10;
    static constexpr float arcRadius = 0.3f;
    static constexpr float arcFirst = -50, arcStep = 10;  // Degrees from the aim.
    static constexpr float lightDelay = 0.1f, lightStagger = 0.05f, lightSeconds = 0.3f;
    static constexpr float launchSpeed = 1;

    std::vector<BulletFlight> lighting;
};
