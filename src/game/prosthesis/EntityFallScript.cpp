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
    return motion;
}

void EntityFallScript::DropDown(Vector3 vel, Vector3 limit, std::function<void()> call) {
    groundLimit = limit;
    stopCall = std::move(call);
    fall = true;
    velocity = vel * launchScale;
    colHitCount = wallReflections;
}

void EntityFallScript::OnFrame() {
    if (!fall) return;
    if (bounceCount < 0 || colHitCount <= 0) {
        fall = false;
        if (const auto call = std::exchange(stopCall, {})) call();
        return;
    }

    const float step = ConstDefine::GetDeltaTime();
    if (step == 0) return;  // A pause must not use up the reflections.
    if (isCollider && bounce) ReflectOffWalls();

    velocity.y -= gravity * step;
    GetTransform()->Translate(velocity * step);
    if (velocity.y >= 0 || GetTransform()->Position().y > groundLimit.y) return;

    if (bounceCall) bounceCall(bounceCount, bounceIndex++);
    --bounceCount;
    velocity.y = -velocity.y * rebound;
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
