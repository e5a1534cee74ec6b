/*
 * Slows the game for some seconds while the wearer stays near a clock laid where the skill was
 * cast. SlowTime does this in one routine: it places the clock, lowers the shared time scale,
 * counts down and gives the scale back. KeepWearerTime meanwhile exempts the wearer and the guns.
 * Casts may overlap, so each remembers its own share of the slowing and slowsRunning counts them.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_1.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/roles/RolePackage.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(ProsthesisSkill_1);

namespace {

constexpr float clockZ = 0.94f;                 // On the floor, under whatever stands on it.
constexpr float clockReachSquared = 0.342225f;  // A distance of 0.585.
constexpr float baseSlow = 0.6f, slowPerLevel = 0.1f;

float SlowSeconds(int level) {
    return level == 1 ? 4.0f : level == 2 ? 7.0f : 10.0f;
}

// Unscaled time, since the skill itself has slowed game time; a pause uses up none of it.
float HeldStep() {
    return GameMgr::GamePause() ? 0 : Clock::UnscaledDelta();
}

}  // namespace

void ProsthesisSkill_1::Describe(Fields<ProsthesisSkill_1>& fields) {
    fields.Inherit<GProsthesisSkillBase>()
        .Add("clockObj", &ProsthesisSkill_1::clockObj)
        .Add("clockSprite", &ProsthesisSkill_1::clockSprite);
}

void ProsthesisSkill_1::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (CanMagic() && rolePro && clockObj) StartRoutine(SlowTime());
}

Routine ProsthesisSkill_1::SlowTime() {
    const Vector3 clockPos(Vector2(rolePro->RoleWorldPos()), clockZ);
    const auto clock = clockObj->Clone();
    clock->GetTransform()->SetPosition(clockPos);
    if (const auto frames = clock->GetComponentInChildren<FrameAnimation>()) frames->unScaleTime = true;

    KeepWearerTime(true);
    // Level 1 takes 0.7 off the scale, level 3 takes 0.9, but no more than is left: a second cast
    // at scale 0.3 takes 0.3. Keeping the amount lets each cast give back exactly what it took.
    const float slow = std::min(baseSlow + slowPerLevel * SkillLevel(), ConstDefine::GameTimeScale());
    ConstDefine::SetGameTimeScale(ConstDefine::GameTimeScale() - slow);
    AudioMgr::PlayOneShoot("skillTimeSlow");

    if (const auto clips = clock->GetComponent<GFrameAnimaController>()) co_await ClipEnd(*clips, "CREAT");
    if (const auto face = clock->GetTransform()->Find("render")) {
        if (const auto sprite = face->GetComponent<SpriteRenderer>()) sprite->SetSprite(clockSprite);
    }

    // An early end, when the wearer steps off the clock, comes through the same lines as the end of the time.
    for (float left = SlowSeconds(SkillLevel()); left > 0; left -= HeldStep()) {
        if (!rolePro || Util::Distance(rolePro->RoleWorldPos(), clockPos) > clockReachSquared) break;
        co_await NextFrame();
    }
    ConstDefine::SetGameTimeScale(ConstDefine::GameTimeScale() + slow);
    KeepWearerTime(false);
    clock->Destroy();
    AudioMgr::PlayOneShoot("skillTimeResume");
}

void ProsthesisSkill_1::KeepWearerTime(bool value) {
    slowsRunning += value ? 1 : -1;
    // Only the first cast to start and the last to end switch anything. Two overlapping casts
    // count 1, 2, 1, 0 and switch at the first 1 and at the 0.
    if (slowsRunning != (value ? 1 : 0)) return;
    if (rolePro) rolePro->SetUnScaleTime(value);
    if (!rolePackage) return;
    for (const auto& gun : rolePackage->Weapons()) {
        gun->Stats().unScaleTime = value;
        if (const auto frames = gun->GetComponentInChildren<FrameAnimation>(Inactive::Include))
            frames->unScaleTime = value;
    }
}
