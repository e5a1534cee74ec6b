/*
 * Drifts the body between random points of a ring and, at death, ends the drift and throws the
 * picture up and down. Knock-back is stepped every frame, drifting or not.
 */
#include "game/AI/robots/Robot_4Action.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(Robot_4Action);

namespace {

// About 0.32 units once the root is taken.
constexpr float arrived = 0.1f;      // Squared.
constexpr float driftStep = 0.001f;  // Each frame at 60 a second, times `moveSpeed`.
constexpr float jump = 0.1f;
constexpr float jumpSeconds = 0.6f, fallSeconds = 0.6f;

}  // namespace

void Robot_4Action::OnEnable() {
    RoleAction::OnEnable();
    // Death clears this, so a body that is enabled again needs it set back.
    canRandomFollow = true;
}

void Robot_4Action::OnFirstFrame() {
    RoleAction::OnFirstFrame();
    originalPos = GetTransform()->Position();
    ChooseMoveTarget();
}

void Robot_4Action::ChooseMoveTarget() {
    // Measured from the first position and not the present one, so the drift cannot wander off.
    moveTargetPos = originalPos + Vector3(DirectionOf(Random::Float(-180, 180)) * moveCeilRadius, 0);
}

void Robot_4Action::OnFrame() {
    if (canRandomFollow) {
        const Vector3 position = GetTransform()->Position();
        if (Util::Distance(position, moveTargetPos) > arrived) {
            const Vector3 way = Normalized(Vector3(Vector2(moveTargetPos - position), 0));
            // Scaled by the frame's length: at 30 frames a second each step is twice as long, and
            // the speed stays the same.
            GetTransform()->Translate(way * driftStep * moveSpeed * ConstDefine::GetDeltaTime() / Clock::fixedStep);
        } else {
            ChooseMoveTarget();
        }
    }
    StepKnockBackAndDrift();
}

void Robot_4Action::DiedAction() {
    RoleAction::DiedAction();
    canRandomFollow = false;
    const Ref<Transform> shadow = GetTransform()->Find("shadow");
    if (!renderTrans) return;
    const float floor = (shadow ? shadow : GetTransform())->Position().y;
    Tweens::Sequence()
        .Append(Tweens::MoveY(renderTrans, renderTrans->Position().y + jump, jumpSeconds).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(renderTrans, floor, fallSeconds).SetEase(Ease::InQuad))
        .SetTarget(renderTrans);
}
