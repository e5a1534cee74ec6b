// The rocket dog's rocket. It leaves the bullet base's flight aside: every frame it bends its heading a little toward
// its target and moves a fixed step, hits whatever of its cast tag lies in its box and flies on, and leaves a trail of
// smoke puffs. A wall ends it.
#pragma once

#include <vector>

#include "game/AStar/AStarNode.h"
#include "game/bullet/BulletBase.h"

class DogRocketBullet : public BulletBase {
public:
    static void Describe(Fields<DogRocketBullet>& fields);

    void SetTarget(Ref<Transform> target) { targetTran = target; }
    void SetDir(Vector3 dir) { m_Dir = dir; }

    // One homing step: a fiftieth of the way round to the target, and a hundredth of a unit on, at 60 frames a second.
    void FollowTarget();
    // Homes only every half second.
    void FollowTargetResetUpdate();
    // Follows `targetNodes`, from the last toward the first.
    void FollowTargetUpdate();

    // A hit on the rocket ends it.
    void Hitted(float damage, Ref<BulletBase> bullet);

    void HitAnalyzeUpdate() override;
    void Reset() override;

    float moveSpeed = 0.3f;  // Of the path following.
    std::string dogSmokePath;
    Ref<Transform> dogSmokePos;
    Vector3 castV2Box{};  // The hit box's width and height.
    Ref<Transform> targetTran;
    int followNodeIndex = 0;
    std::vector<AStarNode> targetNodes;
    float followTime = 0;
    Vector3 m_Dir{};

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Puff();
    // How many frames at 60 a second this one stands for: 0 while the game stands still.
    float Frames() const;
};
