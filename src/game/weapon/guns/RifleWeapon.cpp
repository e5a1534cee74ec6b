/*
 * Gives each bullet speed and range query its own random factor, ties the reload sounds to
 * animation frames and drops requests for a gun animation while one is running.
 */
#include "game/weapon/guns/RifleWeapon.h"

#include "engine/time/ClipPlayer.h"
#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(RifleWeapon);

namespace {

constexpr float speedJitter = 0.1f;
constexpr float rangeJitter = 0.05f;

// Frames of "RELOADING".
constexpr int unlatchFrame = 1;
constexpr int swapFrame = 4;
constexpr int cockFrame = 17;

}  // namespace

void RifleWeapon::Describe(Fields<RifleWeapon>& fields) {
    fields.Inherit<IndWeaponBase>().Add("reloadClip2", &RifleWeapon::reloadClip2);
}

float RifleWeapon::ShootBulletSpeed() const {
    return Random::Float(1 - speedJitter, 1 + speedJitter) * IndWeaponBase::ShootBulletSpeed();
}

float RifleWeapon::ShootDistance() const {
    // A base range of 10 comes out between 9.5 and 10.5, half the variation of the speed.
    return Random::Float(1 - rangeJitter, 1 + rangeJitter) * IndWeaponBase::ShootDistance();
}

void RifleWeapon::ReloadGun() {
    // The sounds follow the frame numbers PlayReload reports, not a clock of their own, so they
    // keep to the picture.
    PlayReload([this](int frame) {
        if (frame == unlatchFrame) AudioMgr::PlayOneShoot(reloadClip);
        if (frame == swapFrame) AudioMgr::PlayOneShoot(reloadClip2);
        if (frame == cockFrame) AudioMgr::PlayOneShoot(triggerClip);
    });
}

void RifleWeapon::GunAnimationPlay() {
    if (gunAnimation && !gunAnimation->IsPlaying()) IndWeaponBase::GunAnimationPlay();
}

void RifleWeapon::GunFrameAnimationPlay() {
    if (animaController && !animaController->IsPlaying()) IndWeaponBase::GunFrameAnimationPlay();
}
