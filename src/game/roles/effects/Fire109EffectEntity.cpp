/*
 * Burns by a timer and not by frame: Init starts the clip, draws a random life and repeats the
 * base's HitAnalyzeUpdate, which calls TouchTargetAttack for the roles within hitRadius.
 */
#include "game/roles/effects/Fire109EffectEntity.h"

#include "game/core/time/GBehaviourExtension.h"

REGISTER_COMPONENT(Fire109EffectEntity);

namespace {

constexpr float slowestFlicker = 10, fastestFlicker = 18;
constexpr float shortestLife = 1, longestLife = 5;
constexpr float burnInterval = 0.1f;
constexpr float burnDamage = 1;

}  // namespace

void Fire109EffectEntity::OnCreate() {
    FrameAnimaController()->animaSpeed = Random::Float(slowestFlicker, fastestFlicker);
}

void Fire109EffectEntity::Init() {
    FrameAnimaController()->PlayFrameAnimaByType("Y-LOOP");
    SetDelayRecycle(Random::Float(shortestLife, longestLife));
    // A patch that lives for 3 seconds burns a role that stays in it about 30 times, for 1 each.
    GBehaviourExtension::TimeCorCall(
        this, burnInterval, [this] { HitAnalyzeUpdate(); }, GBehaviourExtension::endless);
}

void Fire109EffectEntity::TouchTargetAttack(Ref<Transform> target) {
    Hit(target, HitType::FIRE, burnDamage);
}
