// Walks a role along A* paths, to a point or after a target. It moves nothing itself: each frame it hands the direction
// to a move callback. Arrival is announced with "EnemyFollowFinish" [the role's transform].
#pragma once

#include "game/roles/motion/GMotionCom.h"

class GFollowCom : public GMotionCom {
public:
    // The goal is the target's own position, or a random free point on a ring round it.
    enum class FollowPosType { PRECISE, DISCRETE };
    enum class FollowType { ALWAYS, ONCE };

    static void Describe(Fields<GFollowCom>& fields);

    Ref<Transform> RoleTransform();
    void SetRoleTransform(Ref<Transform> self) override { roleTransform = self; }
    void SetMoveCallBack(MoveCall callback) override { moveCallBack = std::move(callback); }

    void FollowTarget(Ref<Transform> target) override;
    void FollowTarget();  // Asks for a path to the current goal.
    void SetFollowTarget(Ref<Transform> target) override { followTarget = target; }
    void GotoPosition(Vector3 pos) override;
    void StopFollow() override;
    void PauseFollow() override { canFollow = isFollowing = false; }
    void ResumeFollow() override { canFollow = isFollowing = true; }
    bool IsFollowing() const { return isFollowing; }
    // With cells still to walk, or asked for lately: the search answers only when it finds a way.
    bool HasPath() const;

    // Sets the role's depth from its height.
    void PositionUpdate();

    float targetFollowMoveReCal = 0.3f;  // The squared distance that the target may move before a new path is sought.
    float followDeltaTimeReCal = 2;      // Seconds from arriving to following again.
    bool autoFollowWhenFinish = true;
    FollowPosType followPosType = FollowPosType::PRECISE;
    FollowType followType = FollowType::ALWAYS;
    float discreteArea = 1;              // The ring's outer radius...
    float discreteInversionArea = 0.5f;  // ...and its inner one.

private:
    void OnFrame() override;
    void OnDisable() override { ++stopCount; }

    void ChooseGoalAndFollow();
    void TakePath(const std::vector<Vector3>& cells, Vector3 goal);
    void FollowAgainWhenDue();
    void Walk();
    void Arrive();

    Ref<Transform> roleTransform;
    Vector3 targetPosition{};    // The goal.
    Vector3 targetOriPos{};      // The goal at the last request.
    Vector3 targetRoleOriPos{};  // The target's position at the last request.
    std::vector<Vector3> targetNodes;
    int followNodeIndex = 0;  // The walk runs towards index 0.
    float followTime = 0;
    bool canFollow = true;
    bool isFollowing = false;
    std::int64_t pathAskedFrame = -1;  // Until an answer or a stop.
    bool isFinish = false;
    MoveCall moveCallBack;

    int stopCount = 0;                    // A path asked for under an earlier count is no longer wanted.
    std::optional<Vector2> lastStepFrom;  // Tells a node that was stepped past, which counts as reached.
};
