// BulletBase: direction, the kinds of motion, and homing.
#include "game/bullet/BulletBase.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"

namespace {

// A snake's phase counts thousandths of a unit of advance.
constexpr float snakePhasePerUnit = 1000;
// At speed 1 the phase grows by 600 a second, which is 0.6 units of advance, so a snake gains
// ground at 0.6 of its speed.
constexpr float snakePhasePerSpeed = 600;
constexpr float snakeDegreesPerPhase = 0.3f;
// 90 / 0.3 = 300 phase steps, and a full wave is 1200, or 1.2 units of advance.
constexpr float snakeQuarterWave = 90 / snakeDegreesPerPhase;
constexpr float snakeSwing = 0.2f;

constexpr float spiralRadius = 0.3f;
constexpr float spiralDegreesPerSecond = 300;
constexpr float homingSearchRadius = 3;

// The cosine and the sine of a snake's phase.
Vector2 SnakeWave(float phase) {
    return DirectionOf(snakeDegreesPerPhase * phase);
}

// From 0 to 1 in a second, and back in the next.
float PingPong(float seconds) {
    // For example, 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2 gives 0 again.
    return 1 - std::abs(std::fmod(seconds, 2.0f) - 1);
}

}  // namespace

void BulletBase::SetDirect(Vector3 value) {
    direct = Normalized(value);
    dirAngle = AngleOf(Vector2(value));
    GetTransform()->SetRotation(dirAngle);
}

// Changes all three records of the heading: the stored angle, the transform's rotation and
// `direct`.
void BulletBase::SetDirAngle(float degrees) {
    dirAngle = degrees;
    SetDirQua(degrees);
}

float BulletBase::DirQua() const {
    return GetTransform()->Rotation();
}

// Leaves `dirAngle` alone, and SnakePoint turns by that angle, so a snake keeps its axis when just
// this is called. Homing steers through here.
void BulletBase::SetDirQua(float degrees) {
    GetTransform()->SetRotation(degrees);
    direct = {DirectionOf(degrees), 0};
}

// Wraps the stored value as well as the result: 725 becomes 5. Negative values pass unchanged, and
// the spiral in Move counts downwards.
float BulletBase::DivideRotate() {
    if (divideRotate > 360) divideRotate = std::fmod(divideRotate, 360.0f);
    return divideRotate;
}

Vector3 BulletBase::GetMassCenter() const {
    return GetTransform()->Position();
}

// The step uses the speed from before this frame's acceleration. A bullet with zero speed stays
// where it is, yet acceleration can still set it going in the next frame.
void BulletBase::Move() {
    if (!canMove) return;
    const float seconds = TimeStep();
    Vector3 position = speed > 0 ? StepAlongPath(seconds) : GetMassCenter();

    // Scaled time, even for a bullet that flies in unscaled time.
    if (acceleratedVelocity > 0) SetSpeed(speed + acceleratedVelocity * ConstDefine::GetDeltaTime(false));

    if (divideRotateBullet) {
        divideRotate -= spiralDegreesPerSecond * seconds;
        const Vector2 orbit = spiralRadius * PingPong(flyingTime) * DirectionOf(divideRotate + divideRotateAngle);
        // The orbit replaces the position from StepAlongPath and is not added to `motionPos`, so
        // the spiral stays centred on the path instead of drifting off it.
        position = motionPos + Vector3(orbit, 0);
    }

    GetTransform()->SetPosition(position);
    // Adds up the way really covered from frame to frame, so weaving and circling count as well as
    // the advance.
    moveDistance += Util::DistanceReal(lastFramePos, position);
    lastFramePos = position;
    flyingTime += seconds;
}

// Gives the position for this frame and moves the path's state on. A snake is worked out afresh
// from `startPos` and its phase, and the phase advances afterwards, so the first step shows the
// starting phase. Otherwise `motionPos` advances in a straight line; for a circling bullet it is
// the moving centre, and the offset is returned but not stored.
Vector3 BulletBase::StepAlongPath(float seconds) {
    if (motionType == MotionType::SNAKE_SIN || motionType == MotionType::SNAKE_COS) {
        const bool sine = motionType == MotionType::SNAKE_SIN;
        motionPos = SnakePoint(sine ? SnakeWave(snakeMotionX).y : SnakeWave(snakeMotionX + snakeQuarterWave).x);
        snakeMotionX += seconds * speed * snakePhasePerSpeed;
        return motionPos;
    }

    motionPos += direct * speed * seconds;
    if (motionType == MotionType::LINE) return motionPos;

    circularMotionAngle += seconds * angularSpeed;
    angularSpeed += seconds * angularSpeedRate;
    return motionPos + Vector3(circularMotionRadius * DirectionOf(circularMotionAngle), 0);
}

// Advance runs along the heading and the wave across it. At phase 300 with wave 1, the point lies
// 0.3 forward and 0.2 aside, turned by `dirAngle` about `startPos`.
Vector3 BulletBase::SnakePoint(float wave) const {
    return startPos + Vector3(Rotated({snakeMotionX / snakePhasePerUnit, wave * snakeSwing}, dirAngle), 0);
}

void BulletBase::StartMove() {
    if (motionType == MotionType::SNAKE_SIN) GetTransform()->SetLocalPosition(SnakePoint(SnakeWave(snakeMotionX).y));
    if (motionType == MotionType::SNAKE_COS) GetTransform()->SetLocalPosition(SnakePoint(SnakeWave(snakeMotionX).x));
}

void BulletBase::FindTraceTarget() {
    // A time limit of zero or less means homing without end.
    if (traceType == TraceType::NONE || (traceLimitTime > 0 && flyingTime >= traceLimitTime)) return;
    if (traceType == TraceType::FULLAUTO && !traceTarget) {
        traceTarget = FindNearestGameObj(GetMassCenter(), homingSearchRadius, GetSceneObject());
    }
    if (!traceTarget) return;

    const float wanted = Util::GetAngleByPos(traceTarget->GetTransform()->Position(), GetMassCenter());
    const float current = DirQua();
    // Turns by a share of the angle that is left, so the turn slows as it closes in. From 350 to
    // 10 the raw difference of -340 wraps to 20; with a step of 0.02 and `traceDegree` 5 the share
    // is 0.1, a turn of 2 degrees. The clamp stops a long frame from turning past the target.
    SetDirQua(WrapAngle(current + WrapAngle(wanted - current) * Clamp01(TimeStep() * traceDegree)));
}

// The circle is drawn around `pos`, but nearness is measured from `self`, which must not be null.
// On a tie the collider found first wins.
Ref<SceneObject> BulletBase::FindNearestGameObj(Vector3 pos, float radius, Ref<SceneObject> self) const {
    Ref<SceneObject> nearest;
    float nearestDistance = 0;
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(Vector2(pos), radius)) {
        if (collider->GetSceneObject() == self || collider->Tag() != castTag) continue;
        const float away = Util::Distance(collider->GetTransform()->Position(), self->GetTransform()->Position());
        if (nearest && away >= nearestDistance) continue;
        nearest = collider->GetSceneObject();
        nearestDistance = away;
    }
    return nearest;
}

Ref<BulletBase> BulletBase::ReboundBullet() {
    return ReBuildBullet(GetMassCenter(), -direct);
}

// SnakePoint measures from `startPos`, so phase and start are reset together; otherwise a snake
// would jump when it turns back.
void BulletBase::ReverseDirect() {
    SetDirect(-direct);
    snakeMotionX = 0;
    startPos = GetMassCenter();
}

// Works out radius and angle about `motionPos`, so the circling goes on from the given point.
// `motionPos` must therefore be set beforehand; its z is kept.
void BulletBase::SetCircularMotionPos(Vector3 pos) {
    circularMotionRadius = Util::DistanceReal(motionPos, pos);
    circularMotionAngle = Util::GetAngleByPos(pos, motionPos);
    GetTransform()->SetPosition(Util::SetPosZ(pos, motionPos.z));
}
