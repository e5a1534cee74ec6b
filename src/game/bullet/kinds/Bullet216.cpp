/*
 * Each frame checks the range first, then looks for hits, then takes over the depth of `posTrans`.
 * A hit on an enemy is recorded and may stun it: following stops, stars appear, and a named timer
 * undoes both.
 */
#include "game/bullet/kinds/Bullet216.h"

#include "engine/physics/Collider.h"
#include "game/AI/AIBehaviour.h"
#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(Bullet216);

namespace {

constexpr const char* stunName = "gun216";
constexpr const char* starsPath = "prefabs/common/dizzinessAnima";
constexpr int stunPerMille = 400;
constexpr float stunSeconds = 3;

}  // namespace

void Bullet216::OnFrame() {
    const BulletFlight flight(this);
    // The range is squared to match what Util::Distance gives, so 3 is compared as 9. Zero or less
    // means no limit.
    if (distance > 0 && Util::Distance(startPos, GetMassCenter()) >= distance * distance) {
        BulletDisapperLight(GetMassCenter());
        if (flight) ReturnToPool();
        return;
    }
    HitAnalyzeUpdate();
    // `flight` is tested again because the hit check above may have ended this flight.
    if (flight && posTrans)
        GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetMassCenter(), posTrans->Position()));
}

void Bullet216::OnDisable() {
    BulletBase::OnDisable();
    // Emptied so that the next use of a pooled bullet doesn't begin with old targets.
    hittedTarget.clear();
}

void Bullet216::HitTargetAction(Ref<Collider> hit) {
    const auto enemy = hit->GetComponent<AIBehaviour>();
    if (!enemy) return;
    const Ref<Transform> target = hit->GetTransform();
    hittedTarget.push_back(target);
    targetTran = nullptr;
    followTarget = nullptr;
    // A stunned enemy isn't stunned again or for longer. Otherwise 400 in 1000 gives a 40% chance;
    // the target is recorded whichever way it goes.
    if (GTransformExtensions::IsTweening(target, stunName) || !Util::Roll1000Percent(stunPerMille)) return;

    enemy->StopFollow();
    const Ref<Transform> head = target->Find("emojiPos");
    const auto stars = PooledEffects::Show(starsPath, (head ? head : target)->Position());
    if (stars) stars->GetTransform()->SetParent(target);

    // The timer's name is what the test above looks for. Missing stars don't prevent the stun, as
    // Return ignores an empty effect.
    GTransformExtensions::DelayedCallName(target, stunName, stunSeconds, [enemy, stars] {
        PooledEffects::Return(starsPath, stars);
        enemy->ResumeFollow();
        enemy->ReCheckTarget();
    });
}
