// The dasher: it follows its target and, every so often, darts three times in free directions and then fires its
// weapon's arc at the target.
#pragma once

#include "game/AI/AIBehaviour.h"

class Robot_6AIB : public AIBehaviour {
public:
    static void Describe(Fields<Robot_6AIB>& fields);

    void BeFoundTarget() override;

    // Starts the dash loop; it runs once for each dasher, however often it finds its target.
    void AttackTarget() override;
    void Die() override;

private:
    void OnFirstFrame() override;

    Routine DashLoop();
    Routine DashSeries();
    // A straight, even move, with the body's clips kept in step at every step of it. A routine makes no lambda.
    Tween DashTo(Vector3 end);

    AudioShotClipStu dashClip;
    float seriesInterval = 5;  // Unscaled seconds from the renewal of the follow to the next series.
    float followRenewal = 4;   // Unscaled seconds from the start of a series to the renewal of the follow.
    float dashLength = 0.5f;
    float dashSeconds = 0.3f;
    int dashesInSeries = 3;

    bool dashing = false;
};
