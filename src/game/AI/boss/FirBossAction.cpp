/*
 * Walks the boss one pass of a clip at a time and takes the move speed from the clip's frames.
 * AnimationUpdate acts when the direction calls for another clip: it picks the matching Stride and
 * hands the controller a callback, through which ShowStepFrame sets the speed frame by frame. On
 * death the base class goes first and the body is then painted.
 */
#include "game/AI/boss/FirBossAction.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/roles/animation/GDirectAnimaUtil.h"

REGISTER_COMPONENT(FirBossAction);

// The speed rises and falls as half a sine wave between two frames.
struct FirBossAction::Stride {
    // The two end frames themselves have no speed. Sideways, frame 6 gives 0, frame 9 is 3/7 of
    // the way and gives about 9.7 of 10, and frame 13 gives 0 again.
    int firstFrame, lastFrame;
    float topSpeed;
    bool stamps;
};

namespace {

constexpr int footstepSoundCount = 4;
constexpr float footstepVolume = 0.8f;

}  // namespace

void FirBossAction::AnimationUpdate() {
    // Static, because the frame callback keeps a pointer to one of them after this call has
    // returned.
    static constexpr Stride sideways{.firstFrame = 6, .lastFrame = 13, .topSpeed = 10, .stamps = true};
    static constexpr Stride lengthways{.firstFrame = 10, .lastFrame = 15, .topSpeed = 12, .stamps = false};

    if (!IdlesOrWalks()) return;
    const std::string& clip = GDirectAnimaUtil::GetAnimaNameByState(RoleState::WALK, m_Dir);
    // Without this test each update would start the clip over.
    if (clip == m_AnimaType) return;
    m_AnimaType = clip;

    const Stride* stride = nullptr;
    if (m_Dir == ConstDefine::DIR_R || m_Dir == ConstDefine::DIR_L) stride = &sideways;
    if (m_Dir == ConstDefine::DIR_F || m_Dir == ConstDefine::DIR_B) stride = &lengthways;
    if (!stride) return;
    FrameAnimaController()->PlayEveryFrameCallAnimaByType(
        clip, 1, [this, stride](int frame) { ShowStepFrame(*stride, frame); }, walkAnimaFinish);
}

void FirBossAction::ShowStepFrame(const Stride& stride, int frame) {
    if (stride.stamps && frame == stride.firstFrame) {
        AudioMgr::PlayOneShoot(fmt::format("boss1_footstep{}", Random::Int(1, footstepSoundCount)), footstepVolume);
    }
    const float progress = static_cast<float>(frame - stride.firstFrame) / (stride.lastFrame - stride.firstFrame);
    // Frames before the first or after the last fall outside 0 to 1 and stop the boss.
    const float share = progress > 0 && progress < 1 ? std::sin(std::numbers::pi_v<float> * progress) : 0;
    Property()->SetMoveSpeed(stride.topSpeed * moveSpeedMulti * share);
}

void FirBossAction::DiedAction() {
    RoleAction::DiedAction();
    DeadMatEffect();
}

void FirBossAction::DeadMatEffect() {
    const auto sprite = renderTrans ? renderTrans->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) return;
    // The flash of the killing hit would paint over it.
    Tweens::KillTarget(sprite->GetMaterial());
    Util::RoleMatEffect(sprite->GetMaterial(), Color::White());
}
