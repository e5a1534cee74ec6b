/*
 * Spreads bullet positions along a closed outline whose corners are the children of a holder
 * object, and moves the array as a whole. SetFlyTargetPos fixes a heading and starts the motion;
 * from then on each frame drifts and spins the array. Until that call OnFrame does nothing.
 */
#include "game/bullet/BulletArrayEntity.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(BulletArrayEntity);

namespace {

constexpr float shortestEdge = 0.00001f;
constexpr float framesPerSecond = 60;

// Works in the plane and gives z = 0. Points that nearly coincide give zero, which avoids a
// division by zero and means no movement.
Vector3 UnitOrZero(Vector3 from, Vector3 to) {
    const Vector2 along = Vector2(to - from);
    const float length = glm::length(along);
    return length < shortestEdge ? Vector3(0) : Vector3(along / length, 0);
}

}  // namespace

void BulletArrayEntity::Describe(Fields<BulletArrayEntity>& fields) {
    fields.Add("lineBulletCount", &BulletArrayEntity::lineBulletCount)
        .Add("calCircleRadius", &BulletArrayEntity::calCircleRadius)
        .Add("deltaDis", &BulletArrayEntity::deltaDis)
        .Add("calRound", &BulletArrayEntity::calRound)
        .Add("points", &BulletArrayEntity::points);
}

Ref<Transform> BulletArrayEntity::Points() {
    if (!points) points = GetTransform()->Child(0);
    return points;
}

// Each edge yields its starting corner and the points after it, but not its end, which the next
// edge supplies; the modulo joins the last corner to the first. Four corners with 5 bullets an
// edge give 20 points, and on an edge 10 long they lie at 0, 2, 4, 6 and 8. Only a lack of corners
// returns nothing; a count of zero or less gives an empty list.
std::optional<std::vector<Vector3>> BulletArrayEntity::CreateLinePoint(int bulletCount) {
    const Ref<Transform> holder = Points();
    const int corners = holder ? holder->ChildCount() : 0;
    if (corners == 0) return std::nullopt;
    std::vector<Vector3> result;
    result.reserve(static_cast<size_t>(corners * std::max(bulletCount, 0)));
    for (int i = 0; i < corners; ++i) {
        const Vector3 from = holder->Child(i)->Position();
        const Vector3 to = holder->Child((i + 1) % corners)->Position();
        const Vector3 step = UnitOrZero(from, to) * (Util::DistanceReal(from, to) / static_cast<float>(bulletCount));
        for (int k = 0; k < bulletCount; ++k) result.push_back(from + step * static_cast<float>(k));
    }
    return result;
}

void BulletArrayEntity::SetArrayPos(Vector3 startPos) {
    const Vector3 spot = ColliderCalUtil::CalRectColliderIsBarrierBy9Dir(startPos, calCircleRadius, deltaDis, calRound);
    // When no spot is found the array stays where it is.
    if (!Util::IsNoPosition(spot)) GetTransform()->SetPosition(spot);
}

void BulletArrayEntity::SetRotation(float angle) {
    GetTransform()->SetRotation(Util::GetSignedAngle(angle));
}

void BulletArrayEntity::SetFlyTargetPos(Vector3 pos) {
    // Holds a direction, not a position: the heading is fixed now, and the array does not stop at
    // `pos`. If it already stands there, it only spins.
    flyTargetPos = UnitOrZero(GetTransform()->Position(), pos);
    canMove = true;
}

void BulletArrayEntity::OnFrame() {
    if (!canMove) return;
    // Speeds are given per frame at 60 a second: a frame lasting 1/30 second counts as 2, so the
    // pace does not depend on the frame rate.
    const float frames = ConstDefine::GetDeltaTime() * framesPerSecond;
    const Ref<Transform> self = GetTransform();
    self->Translate(flyTargetPos * (driftPerFrame * frames));
    self->SetRotation(self->Rotation() + spinPerFrame * frames);
}
