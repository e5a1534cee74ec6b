/*
 * Walks a role along A* paths to a position or after a target. Both public ways in set
 * targetPosition and ask AStarMgr for a path; the answer comes to TakePath, which may be later.
 * OnFrame then steps through targetNodes, handing a direction to moveCallBack, which does the
 * moving. With a target and FollowType::ALWAYS it also asks for a new path when the target has
 * moved far enough or a wait after arrival is over.
 */
#include "game/roles/motion/GFollowCom.h"

#include "game/AStar/AStarMgr.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/RoleProperty.h"

REGISTER_COMPONENT(GFollowCom);

namespace {

constexpr float arrivalDistanceSquared = 0.001f;

bool HasDied(const Transform& role) {
    const Ref<RoleProperty> property = role.GetComponent<RoleProperty>();
    // A property without a maximum heart does not count as dead, nor does a role without a
    // property.
    return property && property->HeartMax() > 0 && property->IsDead();
}

}  // namespace

void GFollowCom::Describe(Fields<GFollowCom>& fields) {
    fields.Add("targetFollowMoveReCal", &GFollowCom::targetFollowMoveReCal)
        .Add("followDeltaTimeReCal", &GFollowCom::followDeltaTimeReCal)
        .Add("autoFollowWhenFinish", &GFollowCom::autoFollowWhenFinish)
        .Add("followPosType", &GFollowCom::followPosType)
        .Add("followType", &GFollowCom::followType)
        .Add("discreteArea", &GFollowCom::discreteArea)
        .Add("discreteInversionArea", &GFollowCom::discreteInversionArea);
}

Ref<Transform> GFollowCom::RoleTransform() {
    if (!roleTransform) roleTransform = GetTransform();
    return roleTransform;
}

// An empty target changes the follow type only; the earlier target stays.
void GFollowCom::FollowTarget(Ref<Transform> target) {
    followType = FollowType::ALWAYS;
    if (!target) return;
    followTarget = target;
    ChooseGoalAndFollow();
}

void GFollowCom::GotoPosition(Vector3 pos) {
    targetPosition = pos;
    followPosType = FollowPosType::PRECISE;
    // ONCE keeps OnFrame from choosing a new goal, even if a target is still set.
    followType = FollowType::ONCE;
    FollowTarget();
}

void GFollowCom::StopFollow() {
    pathAskedFrame = -1;
    targetNodes.clear();
    followTarget = nullptr;
    isFollowing = false;
    // Makes the answers to earlier requests void. Without it a late path would set the stopped
    // role walking again.
    ++stopCount;
}

void GFollowCom::PositionUpdate() {
    RoleTransform()->SetPosition(Util::WorldPosTranslateZ(RoleTransform()->Position()));
}

// Needs a followTarget. With DISCRETE the goal is a random free spot around the target instead of
// its own place.
void GFollowCom::ChooseGoalAndFollow() {
    targetPosition = followTarget->Position();
    if (followPosType == FollowPosType::DISCRETE) {
        targetPosition =
            Util::GetRandomNoBarrierPositionCircleByAStar(targetPosition, discreteArea, discreteInversionArea);
    }
    FollowTarget();
}

void GFollowCom::FollowTarget() {
    if (Util::IsNoPosition(targetPosition)) return;
    try {
        const Vector3 goal = AStarMgr::GetStarBase().GetValidMovePosArray(targetPosition);
        if (Util::IsNoPosition(goal)) return;

        isFinish = false;
        targetOriPos = targetPosition;
        // The place from which FollowAgainWhenDue measures how far the target has moved.
        targetRoleOriPos = followTarget ? followTarget->Position() : targetPosition;
        const auto onPath = [self = Ref(this), askedAt = stopCount, goal](const AStarBase::Path& cells) {
            // The component can be gone, or stopped, by the time the answer comes.
            if (self && self->stopCount == askedAt) self->TakePath(cells, goal);
        };
        // A push can leave the role's feet in a barrier cell, from which no path leads out.
        const Vector3 start = AStarMgr::GetStarBase().GetValidMovePosArray(RoleTransform()->Position());
        if (Util::IsNoPosition(start)) return;
        // Set before the request, because TakePath clears it and the answer could come within the
        // call.
        pathAskedFrame = Clock::Frame();
        AStarMgr::Instance().FindPath({start, goal, onPath});
    } catch (const std::exception& error) {
        Faults::Caught(Path(), error);
    }
}

// The cells run from the goal back to the start. The one next to the start is passed over.
bool GFollowCom::HasPath() const {
    constexpr int framesForAnAnswer = 30;
    // A request counts as a path for 30 frames: asked in frame 100, it counts up to frame 129 and
    // no longer in frame 130.
    return !targetNodes.empty() || (pathAskedFrame >= 0 && Clock::Frame() - pathAskedFrame < framesForAnAnswer);
}

void GFollowCom::TakePath(const std::vector<Vector3>& cells, Vector3 goal) {
    pathAskedFrame = -1;
    // An empty answer leaves the path that the role is walking as it is.
    if (cells.empty() || HasDied(*RoleTransform())) return;
    targetNodes = cells;
    targetNodes.insert(targetNodes.begin(), goal);
    // With four cells the list has five entries, the goal at 0 and the start's cell at 4, so the
    // walk begins at 3. With one cell it begins at 0, the goal itself.
    followNodeIndex = static_cast<int>(cells.size()) - 1;
    isFollowing = true;
    // A step of the old path must not count as having passed a node of the new one.
    lastStepFrom.reset();
}

void GFollowCom::OnFrame() {
    if (!canFollow) return;
    if (followTarget && followType == FollowType::ALWAYS) FollowAgainWhenDue();
    if (!targetNodes.empty()) Walk();
}

void GFollowCom::FollowAgainWhenDue() {
    // A targetFollowMoveReCal of 0 or less turns this check off.
    const bool targetMoved =
        targetFollowMoveReCal > 0 && Util::Distance(targetRoleOriPos, followTarget->Position()) > targetFollowMoveReCal;
    const bool waiting = autoFollowWhenFinish && isFinish;
    if (targetMoved || (waiting && followTime >= followDeltaTimeReCal)) {
        followTime = 0;
        ChooseGoalAndFollow();
    } else if (waiting) {
        // Time counts only while the role waits at its goal, not while it walks.
        followTime += Clock::Delta();
    }
}

void GFollowCom::Walk() {
    const Vector2 position = RoleTransform()->Position();
    Vector2 node = targetNodes[followNodeIndex];
    // Tells whether the last step went beyond the node, which a fast role could otherwise circle.
    // With the node at 1, a step from 0.9 to 1.05 gives 0.1 times -0.05, which is below 0.
    const bool passed = lastStepFrom && glm::dot(node - *lastStepFrom, node - position) < 0;
    lastStepFrom = position;

    if (passed || Util::DistanceV2(position, node) <= arrivalDistanceSquared) {
        if (followNodeIndex == 0) {
            Arrive();
        } else {
            --followNodeIndex;
            if (passed) node = targetNodes[followNodeIndex];  // No step back to it.
        }
    }
    // In the frame of arrival the role still gets a direction to the last node. `node` is a copy,
    // so it outlasts the clearing of the list in Arrive.
    if (const MoveCall move = moveCallBack) move(Vector3(Normalized(node - position), 0));
}

void GFollowCom::Arrive() {
    targetNodes.clear();
    isFollowing = false;
    isFinish = true;
    // Sent last, so that a listener can ask for a new path without having its state overwritten
    // here.
    Msg::EnemyFollowFinish.Send(RoleTransform());
}
