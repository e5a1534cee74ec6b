/*
 * Wears the barrier down by damage and, when nothing is left of it, fills its outline with bullets
 * and switches it off. The sprite on the first child gives the points, and each point sends one
 * bullet off in a random direction.
 */
#include "game/levels/props/RemovableBarrierEntity.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletBase.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/roles/NotImplemented.h"

REGISTER_COMPONENT(RemovableBarrierEntity);

namespace {

constexpr const char* shrapnelPath = "prefabs/bullet/HumanGunBullet_8mm";
constexpr float cellSize = 0.02f;
constexpr float huddle = 0.7f;  // The pieces start this much closer together than their cells.
constexpr float slowest = 0.2f, fastest = 0.6f;
constexpr float leastGain = 0.8f, mostGain = 3.2f;
constexpr float unlimitedRange = -1, shrapnelDamage = 1;

// The angle is drawn over the full circle and z stays 0, so the pieces fly in the plane of the
// room. If no bullet can be had, this piece is left out and the others still fly.
void ThrowShrapnel(Vector3 from) {
    const Ref<BulletBase> bullet = BulletBase::Take(shrapnelPath);
    if (!bullet) return;
    bullet->SetWorldPosition(from);
    bullet->SetCastTag(ConstDefine::EnemyTag);
    const Vector3 direction(DirectionOf(Random::Float(0, 360)), 0);
    bullet->Shoot(direction, Random::Float(slowest, fastest), unlimitedRange, shrapnelDamage);
    bullet->SetAcceleratedVelocity(Random::Float(leastGain, mostGain));
}

}  // namespace

void RemovableBarrierEntity::Describe(Fields<RemovableBarrierEntity>& fields) {
    fields.Add("heart", &RemovableBarrierEntity::heart);
}

void RemovableBarrierEntity::ColliderTouch(const Payload&) {
    NotImplemented("RemovableBarrierEntity::ColliderTouch");
}

void RemovableBarrierEntity::ColliderUnTouch(const Payload&) {
    NotImplemented("RemovableBarrierEntity::ColliderUnTouch");
}

void RemovableBarrierEntity::ColliderDamage(float damage) {
    // The cast drops the fraction: damage of 2.7 takes 2, and 0.9 takes nothing. From 10, ten hits
    // of 1 are needed.
    heart -= static_cast<int>(damage);
    if (heart > 0) return;
    CreateDieBullet();
    SetActive(false);
}

void RemovableBarrierEntity::CreateDieBullet() {
    const Ref<Transform> picture = GetTransform()->Child(0);
    if (!picture) return;

    const Ref<Collider> collider = GetComponent<Collider>();
    // The barrier's own collider is out of the way while the points are gathered and the pieces
    // start inside it.
    if (collider) collider->SetEnabled(false);
    for (const Vector3 cell : ColliderCalUtil::SpriteAddPolygonGatherInsidePoints(
             picture->GetComponent<SpriteRenderer>(), cellSize, ConstDefine::Barrier2xLayer)) {
        // A cell 0.1 from the middle of the picture sends its piece off from 0.07.
        ThrowShrapnel(Lerp(picture->Position(), cell, huddle));
    }
    if (collider) collider->SetEnabled(true);
}
