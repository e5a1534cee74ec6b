#include "game/AI/robots/Monster_1Action.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/roles/RoleProperty.h"
#include "game/roles/animation/GDirectAnimaUtil.h"

REGISTER_COMPONENT(Monster_1Action);

namespace {

constexpr int heaveFrames = 10;
constexpr float heaveSpeed = 4, restSpeed = 0.05f;

// Units a second for each unit of `moveSpeed`: a full-speed roll of 50 crosses a room in a few seconds.
constexpr float rollCarry = 0.05f;
constexpr float wallReach = 0.13f;  // Round the mass centre.
constexpr float sameWallDegrees = 5;

}  // namespace

void Monster_1Action::OnFrame() {
    RoleAction::OnFrame();
    if (roll) Roll();
}

// Only while it idles or walks: the walk clip would otherwise take the place of a roll's clips, or of its death.
void Monster_1Action::AnimationUpdate() {
    if (!IdlesOrWalks()) return;
    const Vector3 position = GetTransform()->Position();
    m_Dir = GDirectAnimaUtil::GetDirByPos(lastWalkPos, position);
    lastWalkPos = position;

    const std::string& clip = GDirectAnimaUtil::GetAnimaNameByState(RoleState::WALK, m_Dir);
    if (clip == m_AnimaType) return;
    m_AnimaType = clip;
    if (FrameAnimaController()->GetSpriteCountByType(clip) <= 0) return;
    const auto gait = [this](int frame) { moveSpeed = frame < heaveFrames ? heaveSpeed : restSpeed; };
    FrameAnimaController()->PlayEveryFrameCallAnimaByType(clip, FrameAnimation::endless, gait, {}, true);
}

void Monster_1Action::StartRoll(Vector3 towards) {
    const Vector2 way = Vector2(towards - GetTransform()->Position());
    heading = glm::length(way) > 0 ? Vector3(Normalized(way), 0) : Vector3(0, -1, 0);
    previousBarrierAngle = noBarrierAngle;
}

void Monster_1Action::Roll() {
    const Vector3 position = GetTransform()->Position();
    const auto role = GetComponent<RoleProperty>();
    const float rate = role ? role->MoveSpeedRate() : 1;  // A chill slows the roll, and a freeze holds it.
    GetTransform()->Translate(heading * moveSpeed * rate * rollCarry * ConstDefine::GetDeltaTime());

    const Vector2 centre(massCenter ? massCenter->Position() : position);
    for (const Ref<Collider> wall : ColliderCalUtil::OverlapCircle(centre, wallReach, ConstDefine::Barrier2xLayer)) {
        const Vector2 point = wall->ClosestPoint(centre);
        const float angle = AngleOf(point - Vector2(position));
        if (std::abs(WrapAngle(angle - previousBarrierAngle)) <= sameWallDegrees) continue;
        BounceBarrier({point, 0});
        previousBarrierAngle = angle;
        return;
    }
}

// About the normal from the wall to the middle of the ball: the feet may already stand over the wall's edge.
void Monster_1Action::BounceBarrier(Vector3 point) {
    const Vector2 away = Vector2((massCenter ? massCenter : GetTransform())->Position() - point);
    if (glm::length(away) <= 0) return;
    const Vector2 normal = Normalized(away);
    const Vector2 way(heading);
    if (glm::dot(way, normal) >= 0) return;  // Already leaving that wall.
    heading = Vector3(way - 2 * glm::dot(way, normal) * normal, 0);
}
