/*
 * Turns the body to one of twelve facings and drives a looping walk that rewrites `moveSpeed` at
 * each frame of the clip.
 */
#include "game/AI/robots/Robot_2Action.h"

#include "game/core/Core.h"
#include "game/roles/animation/GDirectAnimaUtil.h"

REGISTER_COMPONENT(Robot_2Action);

namespace {

constexpr int strideFrom = 11, strideTo = 22;
constexpr int strideOffset = 6;
// Frame 11 gives sin(17 * 0.1122), about 0.94 of the speed, and frame 22 gives sin(28 * 0.1122),
// about 0.
constexpr float strideWave = 0.11219974f;  // Radians a frame.

}  // namespace

void Robot_2Action::SetDirByPos(Vector3 pos) {
    m_Dir = GDirectAnimaUtil::Get12DirByPos(GetTransform()->Position(), pos);
}

void Robot_2Action::PlayAnimationByPos(Vector3 pos) {
    SetDirByPos(pos);
    PlayAnimation();
}

void Robot_2Action::AnimationUpdate() {
    const std::string& clip = GDirectAnimaUtil::GetAnimaNameByState(RoleState::WALK, ConstDefine::DIR_F);
    // The callback overwrites `moveSpeed`, so the full speed is kept apart; otherwise each frame
    // would scale the last one's result.
    const float speed = moveSpeed;
    const auto stride = [this, speed](int frame) {
        const bool striding = frame >= strideFrom && frame <= strideTo;
        moveSpeed = striding ? std::sin(static_cast<float>(frame + strideOffset) * strideWave) * speed : 0;
        Log::Info("{}", moveSpeed);
    };
    FrameAnimaController()->PlayEveryFrameCallAnimaByType(clip, FrameAnimation::endless, stride);
}
