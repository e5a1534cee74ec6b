#include "game/prosthesis/EntityFallScript.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(EntityFallScript);

namespace {

constexpr float launchScale = 0.45f;
constexpr float gravity = 5;
constexpr float rebound = 0.6f;
constexpr int wallReflections = 5;
constexpr Vector4 goodsBox{0.06f, 0.06f, 0, 0};

// The room that goods need where they come to rest, about their pick trigger, and how far they may hop to find it.
constexpr Vector2 restingRoom{0.26f, 0.3f};
constexpr float restingRoomRise = 0.11f;
constexpr float hopReach = 0.8f;
constexpr float hopHeight = 0.1f;  // Above the higher of its ends.

}  // namespace

void EntityFallScript::Describe(Fields<EntityFallScript>& fields) {
    fields.Add("bounceCount", &EntityFallScript::bounceCount)
        .Add("bounce", &EntityFallScript::bounce)
        .Add("isCollider", &EntityFallScript::isCollider)
        .Add("colliderSize", &EntityFallScript::colliderSize);
}

Ref<EntityFallScript> EntityFallScript::Drop(Ref<SceneMember> object, Vector3 vel, Vector3 limit,
                                             std::function<void()> call) {
    const auto motion = GTransformExtensions::GetOrAddComponent<EntityFallScript>(object);
    motion->bounceCount = defaultBounces;
    motion->bounce = motion->isCollider = true;
    motion->colliderSize = goodsBox;
    motion->DropDown(vel, limit, std::move(call));
    motion->KeepInReach();
    return motion;
}

void EntityFallScript::DropDown(Vector3 vel, Vector3 limit, std::function<void()> call) {
    keepInReach = false;
    hopTarget.reset();
    groundLimit = limit;
    stopCall = std::move(call);
    fall = true;
    velocity = vel * launchScale;
    colHitCount = wallReflections;
}

void EntityFallScript::OnFrame() {
    if (!fall) return;
    if (bounceCount < 0 || colHitCount <= 0) {
        if (HopIntoTheOpen()) return;
        fall = false;
        if (const auto call = std::exchange(stopCall, {})) call();
        return;
    }

    const float step = ConstDefine::GetDeltaTime();
    if (step == 0) return;  // A pause must not use up the reflections.
    if (isCollider && bounce && !hopTarget) ReflectOffWalls();

    velocity.y -= gravity * step;
    GetTransform()->Translate(velocity * step);
    if (velocity.y >= 0 || GetTransform()->Position().y > groundLimit.y) return;

    if (bounceCall) bounceCall(bounceCount, bounceIndex++);
    --bounceCount;
    velocity.y = -velocity.y * rebound;
}

// Once, at the end of a fall: an arc over whatever is in the way, down onto the nearest place in the open. It lands on
// that place exactly, since a frame's step may carry it a little beyond.
bool EntityFallScript::HopIntoTheOpen() {
    if (hopTarget) {
        GetTransform()->SetPosition(*std::exchange(hopTarget, std::nullopt));
        return false;
    }
    if (!std::exchange(keepInReach, false)) return false;

    const Vector3 here = GetTransform()->Position();
    const Vector3 spot = Util::GetNearestOpenPosition(here, restingRoom, restingRoomRise, hopReach);
    if (Util::IsNoPosition(spot) || spot == here) return false;

    const Vector2 travel(spot - here);
    const float rise = std::sqrt(2 * gravity * (hopHeight + std::max(travel.y, 0.0f)));
    const float seconds = (rise + std::sqrt(rise * rise - 2 * gravity * travel.y)) / gravity;
    velocity = Vector3(travel.x / seconds, rise, 0);
    groundLimit = spot;
    bounceCount = 0;
    colHitCount = wallReflections;
    hopTarget = spot;
    return true;
}

void EntityFallScript::ReflectOffWalls() {
    const Vector2 position(GetTransform()->Position());
    const auto walls = ColliderCalUtil::OverlapBox(position + Vector2(colliderSize.z, colliderSize.w),
                                                   Vector2(colliderSize), ConstDefine::Barrier2xLayer);
    if (walls.empty()) return;

    const float toWall = AngleOf((*walls.begin())->ClosestPoint(position) - position);
    velocity = Vector3(DirectionOf(2 * toWall - AngleOf(Vector2(velocity)) - 180) * glm::length(velocity), 0);
    --colHitCount;
}
