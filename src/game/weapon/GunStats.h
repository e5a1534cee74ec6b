// The numbers and flags of a weapon: set on its template, and changed by the items that its holder wears. They are
// one value so that they can be put back in one step.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/Fields.h"

struct GunStats {
    static void Describe(Fields<GunStats>& fields);

    static constexpr float unlimitedRange = -1;

    // The shot.
    float damage = 0;
    float bulletSpeed = 0;
    Vector2 shootSpeedScaleRange{};  // Each bullet's speed is scaled by a draw from this range, if it is one.
    float bulletLifeDistance = unlimitedRange;
    float distanceRandom = 0;
    int gunRandomMess = 0;  // Spread, in hundredths of a unit on each axis.
    float recoil = 0;
    float shootInterval = 0;
    int shootRoundCount = 1;      // Volleys to a trigger pull.
    int repeatShootCount = 0;     // Extra shots with each shot.
    int repeatShootRatio = 0;     // The chance of one more, per mille.
    int divideRotateCount = 0;    // Extra bullets in each shot, which spiral round its path.
    int traceCountEveryClip = 0;  // The first so many pulls of a clip fire homing bullets.
    int bulletLimit = 0;          // Of the reserve.
    int bulletClipLimit = 0;
    bool charge = false;
    float chargeSpeed = 1;  // Shots gathered in a second.

    // The bullets' look.
    std::vector<std::string> bulletNames;  // Templates that stand in for the weapon's own; the last one is fired.
    float renderScale = 1;
    float bulletScale = 1;  // Takes the place of renderScale unless it is 0 or 1.
    bool renderRotateByDir = false;

    // Handed on to each bullet; see BulletData.
    int acceleratedVelocity = 0;
    bool canPenetrate = false;
    bool canDivide = false;
    int bounceCount = 0;
    int bounceRebuildCount = 0;
    int hitRoleBodyBounce = 0;
    int hitSlowSec = 0;
    int slayPercent = 0;
    bool unScaleTime = false;  // The weapon's own timers follow it too.
    bool barrierHarmed = false;
    bool barrierGoodsPenetrate = false;
    bool thrustDirectReverse = false;
    float traceLimitTime = 0;
    float traceDegree = 6;
    int divideDisappearBulletNum = 0;
    int stayWhenStopTime = 0;
    int rotateAngleWhenStopLimit = 0;
    bool bulBarrierSound = true;
    bool burstGun = false;

    // Kept for the items; no shot depends on them.
    int shootMessNum = 0;
    int bulDoubleDamagePercent = 0;
    int bulSlayPercent = 0;

    bool operator==(const GunStats&) const = default;
};
