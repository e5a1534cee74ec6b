/*
 * Fires a pull as one loop of pellets that share a sound, a light and a muzzle position, and
 * returns the bullets gathered. Speed and range are scaled down from the base values, never up.
 */
#include "game/weapon/guns/ShotgunWeapon.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(ShotgunWeapon);

namespace {

constexpr int mostVolleys = 3;
constexpr int leastMess = 25;
constexpr int mostMess = 1000;
constexpr float slowestPellet = 0.8f;
constexpr float shortestPellet = 0.6f;

// Frames of "RELOADING".
constexpr int shellFrame = 4;
constexpr int pumpFrame = 11;

}  // namespace

void ShotgunWeapon::Describe(Fields<ShotgunWeapon>& fields) {
    fields.Inherit<IndWeaponBase>().Add("shotBulletCount", &ShotgunWeapon::shotBulletCount);
}

float ShotgunWeapon::ShootBulletSpeed() const {
    return Random::Float(slowestPellet, 1) * IndWeaponBase::ShootBulletSpeed();
}

float ShotgunWeapon::ShootDistance() const {
    return Random::Float(shortestPellet, 1) * IndWeaponBase::ShootDistance();
}

GWeaponBase::Bullets ShotgunWeapon::FireVolleys(Vector3 pos, const std::string& castTag) {
    AudioMgr::PlayOneShoot(shootClip);
    const Vector3 aim = DirectionTo(pos);
    const Vector3 muzzle = GetWeaponeFireWorldPos();
    OpenFireLight(fireLight, aim);

    Bullets bullets;
    // A count of 0 still fires one volley and 5 fires three; at 10 pellets each, that is 10 and 30
    // passes of the loop.
    const int volleys = std::clamp(shootRoundCount, 1, mostVolleys);
    for (int pellet = 0; pellet < volleys * shotBulletCount; ++pellet) {
        // Spread is called anew for each pellet, with a mess of at least 25 however steady the
        // gun.
        Append(bullets, GetBulletsByFire(castTag, Spread(aim, std::clamp(gunRandomMess, leastMess, mostMess)), muzzle));
    }
    return bullets;
}

void ShotgunWeapon::ReloadGun() {
    PlayReload([this](int frame) {
        if (frame == shellFrame) AudioMgr::PlayOneShoot(reloadClip);
        if (frame == pumpFrame) AudioMgr::PlayOneShoot(triggerClip);
    });
}
