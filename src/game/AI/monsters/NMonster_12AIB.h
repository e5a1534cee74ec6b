// The flyer. Once it has a target it never stays still: it picks a spot close to the target and flies there in wing
// beats, each a burst of speed that dies away. After each beat it looks whether it can shoot; if so it rears up, its
// weapon lays a fan of clusters ("CREATE") and then lets it go ("SHOOT"), and it picks a new spot.
#pragma once

#include "game/AI/AIBehaviour.h"

class GMotionCom;

class NMonster_12AIB : public AIBehaviour {
public:
    static constexpr const char* childPath = "prefabs/role/NMonster-12-Child";
    static constexpr int strokeFrame = 17;      // Of "MOVE": the downstroke...
    static constexpr float beatSeconds = 0.8f;  // ...and how long its push takes to die away.

    static void Describe(Fields<NMonster_12AIB>& fields);

    void SelfFollowFinish() override;
    void FollowMoveCall(Vector3 dir) override;
    void BeFoundTarget() override;
    void Die() override;
    void Follow() override;
    void SetAngerLevel(AngerLevel level) override;

    // One wing beat, and all that follows it until the next spot is chosen.
    void FlyMove();
    bool WillShoot();

    // Bursts of grubs to the left, to the right and all round, which nothing calls.
    void CreateLeftChildBullets();
    void CreateRightChildBullets();
    void CreateChildBullets();

    float moveSpeed = 0;  // Of the current wing beat, in the units of the property's.

private:
    // Where a burst of grubs comes from, and how each is sent.
    struct Brood {
        const char* timer;
        float rise;
        int count;
        int firstAngle = 0;
        bool flipped = false;
        bool allRound = false;  // At random angles, in place of a fan from the first.
    };

    void StartAction() override;

    void SeekSpot();
    Routine Flight();
    void Beat();
    void Cast(const std::string& type);
    TweenId FlyTween();

    void StartBrood(const Brood& brood);
    Routine LayBrood(Brood brood);

    std::vector<Ref<GMotionCom>> leftMotions;
    RoutineId flight;
    std::map<std::string, RoutineId> broods;
    double spotSoughtAt = 0;  // Game time when it last set off for a spot, or found none.
};
