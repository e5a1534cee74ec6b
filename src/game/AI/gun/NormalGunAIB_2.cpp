#include "game/AI/gun/NormalGunAIB_2.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(NormalGunAIB_2);

namespace {

constexpr int shortestInterval = 3, longestInterval = 4;
constexpr float aimSeconds = 0.4f, restSeconds = 0.4f;

}  // namespace

void NormalGunAIB_2::Attack() {
    const auto attack = [this] { StopAndShoot(); };
    TweenCom()->DelayedCallByID("Attack", Random::Int(shortestInterval, longestInterval), attack, Tween::endless);
}

void NormalGunAIB_2::StopAndShoot() {
    if (!SeesTarget()) return;
    Act(Actions::StopFollow);
    GTransformExtensions::DelayedCallTarget(this, aimSeconds, [this] {
        // Before the shot, so that a death which the shot brings about cancels it too.
        GTransformExtensions::DelayedCallTarget(this, restSeconds, [this] { Act(Actions::Follow); });
        NORMALAttack();
    });
}
