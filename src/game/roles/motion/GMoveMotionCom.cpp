/*
 * Flies an object by keeping a travelling point, motionPos, apart from the position shown. Each
 * frame damps the speed, moves the point along the direction, adds the orbit's offset and only
 * then turns towards a target, so a turn shows in the next frame's move. Enabling resets speed,
 * timers, orbit speed and target, but leaves motionPos and the direction as they were.
 */
#include "game/roles/motion/GMoveMotionCom.h"

#include "game/core/Util.h"

REGISTER_COMPONENT(GMoveMotionCom);

namespace {

constexpr float unitsPerSpeed = 0.1f;
constexpr float homingRate = 5;  // The share of the angle to the target that is turned in a second.

// Turns `from` by the share t of the angle to `to`, and takes its length the same share of the way.
Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    // A zero vector has no angle to turn by, so a plain blend is used. This happens when the
    // object sits exactly on its target.
    const Vector3 start = Normalized(from), end = Normalized(to);
    if (start == Vector3(0) || end == Vector3(0)) return Lerp(from, to, t);

    const float cosine = std::clamp(glm::dot(start, end), -1.0f, 1.0f);
    Vector3 across = Normalized(end - start * cosine);
    if (across == Vector3(0)) across = Normalized(Vector3(-start.y, start.x, 0));  // In line: either way will do.
    const float turn = std::acos(cosine) * t;
    return (start * std::cos(turn) + across * std::sin(turn)) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

GMoveMotionCom::GMoveMotionCom() {
    followDurationTime = forever;
    speedScale = 1;
}

void GMoveMotionCom::Describe(Fields<GMoveMotionCom>& fields) {
    fields.Add("moveTargetSpeed", &GMoveMotionCom::moveTargetSpeed)
        .Add("speedDamp", &GMoveMotionCom::speedDamp)
        .Add("speedEndDamp", &GMoveMotionCom::speedEndDamp);
}

void GMoveMotionCom::OnEnable() {
    followTarget = nullptr;
    canMove = false;
    moveSpeed = moveTimeLimit = angularSpeed = mTime = 0;
    speedScale = 1;
    followDurationTime = forever;
}

void GMoveMotionCom::GotoDirection(Vector3 dir) {
    SetDirection(dir);
    SetCanMove(true);
}

void GMoveMotionCom::SetWorldPosition(Vector3 pos) {
    motionPos = pos;
    GetTransform()->SetPosition(pos);
}

// Radius and angle are taken from the old motionPos, so SetWorldPosition must come first and the
// overwrite last; otherwise the radius would be 0. The orbit shows only while angularSpeed is
// above 0.
void GMoveMotionCom::SetCenterPos(Vector3 pos) {
    angularRadius = Util::DistanceReal(motionPos, pos);
    angle = Util::GetAngleByPos(motionPos, pos);
    motionPos = pos;
}

void GMoveMotionCom::OnFrame() {
    if (!canMove) return;
    const float seconds = ConstDefine::GetDeltaTime();

    // A limit of 0 means no limit. From rest, with a target speed of 1 and a damp of 0.1, the
    // speed goes 0.1, 0.19, 0.271.
    const bool driven = moveTimeLimit == 0 || mTime < moveTimeLimit;
    moveSpeed = driven ? Lerp(moveSpeed, moveTargetSpeed, Clamp01(speedDamp))
                       : Lerp(moveSpeed, speedLimitMin, Clamp01(speedEndDamp));
    motionPos += moveDirection * (unitsPerSpeed * moveSpeed * speedScale * seconds);

    Vector3 position = motionPos;
    if (angularSpeed > 0) {
        angle += seconds * angularSpeed;
        position += Vector3(DirectionOf(angle) * angularRadius, 0);
    }
    GetTransform()->SetPosition(position);

    if (followTarget) TurnToTarget(seconds);
    mTime += seconds;
}

void GMoveMotionCom::TurnToTarget(float seconds) {
    const Vector3 toTarget = Normalized(followTarget->Position() - GetTransform()->Position());
    // At 60 frames a second the share is 5/60, so a target 90 degrees off is approached by 7.5
    // degrees in the first frame.
    moveDirection = Slerp(moveDirection, toTarget, Clamp01(seconds * homingRate));
    // Once the target is dropped, the flight goes straight on in the last direction.
    if (followDurationTime != forever && mTime > followDurationTime) followTarget = nullptr;
}
