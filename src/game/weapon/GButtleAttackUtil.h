// Bullet patterns: points on circles and ellipses for weapons to lay bullets on, and ready-made rings, fans, an orbit
// and a wave.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

class GButtleAttackUtil {
public:
    // `count` points from angleMin to one step short of angleMax, all turned by angleStart. None unless
    // 0 <= angleMin < angleMax.
    static std::vector<Vector3> GetCirclePosByRadius(Vector3 centerPos, float radius, float angleMin, float angleMax,
                                                     int count, float angleStart);

    // The same, stretched by `rate` along x and squeezed by it along y.
    static std::vector<Vector3> GetEllipsePosByRadiusRate(Vector3 centerPos, float radius, float rate, float angleMin,
                                                          float angleMax, int count, float angleStart);

    static std::vector<Vector3> GetCircleDir(int count, float angle);
    static Vector3 RotatePos(Vector3 pos, float radians);

    // A ring; and a ring that speeds up, always from 0.5 to 7 whatever speeds are given.
    static void CircleLineBulletAttack(Vector3 startPos, const std::string& bulletPath, int count);
    static void CircleLineBulletAttack(Vector3 startPos, const std::string& bulletPath, int count, float startSpeed,
                                       float endSpeed);

    // A fan with angleDel degrees between its bullets; and one that reaches endSpeed after varTime seconds.
    static void LineBulletAttack(Vector3 direction, Vector3 startPos, float angleDel, const std::string& bulletPath,
                                 int count, float speed);
    static void LineBulletAttack(Vector3 direction, Vector3 startPos, float angleDel, const std::string& bulletPath,
                                 int count, float speed, float endSpeed, float varTime, const std::string& castTag);

    // One bullet that goes once round startPos.
    static void CircleBulletAttack(Vector3 startPos, float radius, float roundTime, const std::string& bulletPath);

    // One bullet that rises in a wave, whatever the target.
    static void SinBulletAttack(Vector3 startPos, Vector3 targetPos, const std::string& bulletPath);
};
