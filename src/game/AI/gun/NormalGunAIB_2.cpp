#include "game/AI/gun/NormalGunAIB_2.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(NormalGunAIB_2);

namespace {

constexpr int shortestInterval = 3, longestInterval = 4;  // Unscaled seconds, held by the pause.
constexpr float aimSeconds = 0.4f, restSeconds = 0.4f;

}  // namespace

void NormalGunAIB_2::Attack() {
    StartRoutine(Shots());
}

// The beat goes on while it aims and rests.
Routine NormalGunAIB_2::Shots() {
    const HeldBeat beat(static_cast<float>(Random::Int(shortestInterval, longestInterval)), TweenRate::PerFrame);
    while (true) {
        co_await beat.Next();
        if (SeesTarget()) StartRoutine(StopAndShoot());
    }
}

Routine NormalGunAIB_2::StopAndShoot() {
    Act(Actions::StopFollow);
    co_await HeldSeconds(aimSeconds);
    NORMALAttack();
    co_await HeldSeconds(restSeconds);
    Act(Actions::Follow);
}
