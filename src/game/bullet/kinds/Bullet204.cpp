/*
 * A launch spends `canShoot` and shows a fire ball near the muzzle, and the frame timer grants it
 * again. Shoot doesn't call the base version, so no flight begins here.
 */
#include "game/bullet/kinds/Bullet204.h"

#include "engine/Scripting.h"
#include "game/bullet/PooledEffects.h"

REGISTER_COMPONENT(Bullet204);

namespace {

constexpr float scatter = 0.1f;

}  // namespace

void Bullet204::Describe(Fields<Bullet204>& fields) {
    fields.Inherit<BulletBase>().Add("firePos", &Bullet204::firePos).Add("shootInterval", &Bullet204::shootInterval);
}

void Bullet204::Shoot(Vector3, float, float, float) {
    // Reads and clears the permission in one step; further launches are dropped, not saved up.
    if (!std::exchange(canShoot, false)) return;
    const Vector3 offset{Random::Float(-scatter, scatter), Random::Float(-scatter, scatter), 0};
    PooledEffects::PlayOnce("prefabs/bullet/gun-2-4-Ball_BULLET", "fire-ball", firePos->Position() + offset);
}

void Bullet204::OnFrame() {
    m_Time += Clock::Delta();
    if (m_Time < shootInterval) return;
    // The timer runs on whether or not a shot was fired, and time beyond the interval is
    // discarded.
    m_Time = 0;
    canShoot = true;
}

void Bullet204::Reset() {
    BulletBase::Reset();
    m_Time = 0;
    canShoot = true;
}
