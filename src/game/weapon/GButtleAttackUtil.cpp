/*
 * Works out points on circles and ellipses and launches bullet patterns that need no weapon. Rings
 * and fans both go through LaunchEvenly, and their attacks may then tag the bullets or change
 * their speed by a tween. The orbit and the wave instead place one bullet anew at each update
 * through Lead. Angles are in degrees, except in RotatePos, and bullets the pool cannot give are
 * skipped.
 */
#include "game/weapon/GButtleAttackUtil.h"

#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"

namespace {

using Bullets = std::vector<Ref<BulletBase>>;

constexpr float patternRange = 100;
constexpr float patternDamage = 1;
constexpr float ringSpeed = 2;

constexpr float quickeningStartSpeed = 0.5f;
constexpr float quickeningEndSpeed = 7;
constexpr float quickeningSeconds = 2;

// The orbit and the wave are counted in frames.
constexpr float framesPerSecond = 60;
constexpr float waveSeconds = 10;
constexpr float waveClimbPerFrame = 0.02f;
constexpr float waveDegreesPerFrame = 6;
constexpr float waveSwing = 0.2f;

Ref<BulletBase> Place(const std::string& bulletPath, Vector3 position) {
    const Ref<BulletBase> bullet = BulletBase::Take(bulletPath);
    if (bullet) bullet->SetWorldPosition(position);
    return bullet;
}

// A fan keeps a gap where the pool gave nothing; a ring closes it, and leaves its gap at the end instead.
enum class Gaps { KEPT, CLOSED };

// Fires count bullets from one point, turning by step after each, and returns only those that were
// really launched.
Bullets LaunchEvenly(Vector3 startPos, const std::string& bulletPath, int count, float firstAngle, float step,
                     float speed, Gaps gaps) {
    Bullets bullets;
    float angle = firstAngle;
    for (int i = 0; i < count; ++i) {
        const Ref<BulletBase> bullet = Place(bulletPath, startPos);
        if (bullet) {
            bullet->Shoot({DirectionOf(angle), 0}, speed, patternRange, patternDamage);
            bullets.push_back(bullet);
        }
        // With step 90 and the second of four bullets missing, KEPT gives 0, 180 and 270 degrees,
        // CLOSED 0, 90 and 180.
        if (bullet || gaps == Gaps::KEPT) angle += step;
    }
    return bullets;
}

Bullets LaunchRing(Vector3 startPos, const std::string& bulletPath, int count, float speed) {
    // A count of 0 is harmless: the division is in floating point and the loop never uses the
    // step.
    return LaunchEvenly(startPos, bulletPath, count, 0, 360.0f / count, speed, Gaps::CLOSED);
}

Bullets LaunchFan(Vector3 direction, Vector3 startPos, float angleDel, const std::string& bulletPath, int count,
                  float speed) {
    // Centres the fan on the direction: three bullets 10 degrees apart around 0 start at 10 and go
    // on to 0 and -10.
    const float firstAngle = AngleOf(Vector2(direction)) + (count - 1) * 0.5f * angleDel;
    return LaunchEvenly(startPos, bulletPath, count, firstAngle, -angleDel, speed, Gaps::KEPT);
}

// The tweens below target the bullet's transform, and so end with its flight.

Tween ChangeSpeed(Ref<BulletBase> bullet, float endSpeed, float seconds) {
    Tweens::Kill(bullet);
    return Tweens::To([bullet] { return bullet->Speed(); }, [bullet](float speed) { bullet->SetSpeed(speed); },
                      endSpeed, seconds)
        .SetTarget(bullet->GetTransform());
}

// For `seconds`, puts the bullet at startPos plus what `offsetAt` gives for the number of the frame.
void Lead(Ref<BulletBase> bullet, Vector3 startPos, float seconds, std::function<Vector2(int frame)> offsetAt) {
    const Ref<Transform> transform = bullet->GetTransform();
    // Shared, so that copies of the update call go on with one count.
    const auto frame = std::make_shared<int>(0);
    // The delayed call does nothing itself; it serves as a clock that keeps OnUpdate running for
    // the given time.
    Tweens::DelayedCall(seconds, [] {}).Unscaled().SetTarget(transform).OnUpdate([=] {
        transform->SetPosition(startPos + Vector3(offsetAt((*frame)++), 0));
    });
}

}  // namespace

std::vector<Vector3> GButtleAttackUtil::GetCirclePosByRadius(Vector3 centerPos, float radius, float angleMin,
                                                             float angleMax, int count, float angleStart) {
    // A rate of 1 leaves both half-axes equal to the radius.
    return GetEllipsePosByRadiusRate(centerPos, radius, 1, angleMin, angleMax, count, angleStart);
}

std::vector<Vector3> GButtleAttackUtil::GetEllipsePosByRadiusRate(Vector3 centerPos, float radius, float rate,
                                                                  float angleMin, float angleMax, int count,
                                                                  float angleStart) {
    std::vector<Vector3> points;
    // A negative start or an empty or reversed arc gives no points.
    if (angleMin < 0 || angleMin >= angleMax) return points;
    for (int i = 0; i < count; ++i) {
        // The end of the arc is left out, so a full circle does not double its first point: four
        // points fall at 0, 90, 180 and 270. angleStart then turns them all.
        const float angle = (angleMax - angleMin) / count * i + angleMin + angleStart;
        // The rate stretches x and shrinks y by the same factor: radius 1 and rate 2 reach 2
        // sideways and 0.5 upwards.
        points.push_back(centerPos + Vector3(DirectionOf(angle) * Vector2(radius * rate, radius / rate), 0));
    }
    return points;
}

std::vector<Vector3> GButtleAttackUtil::GetCircleDir(int count, float angle) {
    // Points on a unit circle around the origin are themselves the directions.
    return GetCirclePosByRadius({}, 1, 0, 360, count, angle);
}

Vector3 GButtleAttackUtil::RotatePos(Vector3 pos, float radians) {
    // Takes radians while Rotated works in degrees; the z of the input is dropped.
    return {Rotated(Vector2(pos), radians * radiansToDegrees), 0};
}

void GButtleAttackUtil::CircleLineBulletAttack(Vector3 startPos, const std::string& bulletPath, int count) {
    for (const auto& bullet : LaunchRing(startPos, bulletPath, count, ringSpeed)) {
        bullet->SetCastTag(ConstDefine::PlayerTag);
    }
}

void GButtleAttackUtil::CircleLineBulletAttack(Vector3 startPos, const std::string& bulletPath, int count, float,
                                               float) {
    // The two unnamed numbers have no effect: these bullets always go from 0.5 to 7 in two
    // seconds, slowly at first.
    for (const auto& bullet : LaunchRing(startPos, bulletPath, count, quickeningStartSpeed)) {
        ChangeSpeed(bullet, quickeningEndSpeed, quickeningSeconds).SetEase(Ease::InSine).SetId(bullet);
    }
}

void GButtleAttackUtil::LineBulletAttack(Vector3 direction, Vector3 startPos, float angleDel,
                                         const std::string& bulletPath, int count, float speed) {
    LaunchFan(direction, startPos, angleDel, bulletPath, count, speed);
}

void GButtleAttackUtil::LineBulletAttack(Vector3 direction, Vector3 startPos, float angleDel,
                                         const std::string& bulletPath, int count, float speed, float endSpeed,
                                         float varTime, const std::string& castTag) {
    for (const auto& bullet : LaunchFan(direction, startPos, angleDel, bulletPath, count, speed)) {
        bullet->SetCastTag(castTag);
        ChangeSpeed(bullet, endSpeed, varTime).SetEase(Ease::Linear).SetId(bullet->GetTransform());
    }
}

void GButtleAttackUtil::CircleBulletAttack(Vector3 startPos, float radius, float roundTime,
                                           const std::string& bulletPath) {
    const Ref<BulletBase> bullet = Place(bulletPath, startPos);
    if (!bullet) return;
    // Launched without direction or speed, since Lead alone sets its place.
    bullet->Shoot({}, 0, patternRange, patternDamage);
    // Puts the bullet on the circle before the first update, at the same point that frame 0 gives.
    bullet->GetTransform()->SetPosition(startPos + Vector3(radius, 0, 0));
    // A roundTime of 2 gives 120 frames and so 3 degrees for each.
    const float step = 360 / (roundTime * framesPerSecond);
    Lead(bullet, startPos, roundTime, [=](int frame) { return radius * DirectionOf(step * frame); });
}

void GButtleAttackUtil::SinBulletAttack(Vector3 startPos, Vector3, const std::string& bulletPath) {
    const Ref<BulletBase> bullet = Place(bulletPath, startPos);
    if (!bullet) return;
    Lead(bullet, startPos, waveSeconds, [](int frame) {
        // A full sway takes 60 frames. Frame 15 is at 90 degrees, which gives x = -0.2 and y =
        // 0.32. The direction passed in is ignored, so the wave always climbs along y.
        return Vector2(-waveSwing * DirectionOf(waveDegreesPerFrame * frame).y, waveClimbPerFrame * (frame + 1));
    });
}
