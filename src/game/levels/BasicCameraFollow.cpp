/*
 * Moves its object each frame by a spring step towards a target's x and y, keeping its own z; no
 * velocity is stored, as the present gap to the target is passed for it.
 */
#include "game/levels/BasicCameraFollow.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(BasicCameraFollow);

namespace {

constexpr float smoothSeconds = 1;

// One step of a critically damped spring, which pulls no harder than `speedLimit` allows and never overshoots.
Vector3 SmoothStep(Vector3 from, Vector3 to, Vector3 velocity, float speedLimit, float seconds) {
    constexpr float stiffness = 2 / smoothSeconds;
    const Vector3 lag = Normalized(from - to) * std::min(glm::distance(from, to), speedLimit * smoothSeconds);
    // With the target 10 ahead, a velocity of 10, no limit felt and 0.1 seconds, lag is -10 and
    // the step covers about 0.99.
    const Vector3 next = from - lag + (lag + (velocity + stiffness * lag) * seconds) * std::exp(-stiffness * seconds);
    // A next point beyond the target, say 10.5 on the way from 0 to 10, makes the product positive
    // and is cut back to 10.
    return glm::dot(to - from, next - to) > 0 ? to : next;
}

}  // namespace

void BasicCameraFollow::Describe(Fields<BasicCameraFollow>& fields) {
    fields.Add("followTarget", &BasicCameraFollow::followTarget).Add("moveSpeed", &BasicCameraFollow::moveSpeed);
}

void BasicCameraFollow::OnFrame() {
    if (!followTarget) return;
    const Vector3 pos = GetTransform()->Position();
    targetPos = {Vector2(followTarget->GetTransform()->Position()), pos.z};
    GetTransform()->SetPosition(
        SmoothStep(pos, targetPos, targetPos - pos, moveSpeed * Clock::Delta(), Clock::Delta()));
}
