/*
 * Keeps the state that active skills share: the level that follows from the fitted copies, the
 * set-up flag and the holds on the look. SetUpOnce and RemoveOnce guard the virtual set-up and
 * removal, so that repeated calls do not register handlers twice. SkillTrigger plays the cast
 * sound and leaves the effect to ProsthesisSkillHandle, which subclasses override.
 */
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

#include "engine/time/WindTweens.h"
#include "game/core/Core.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/PlayerRoleProperty.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(GProsthesisSkillBase);

void GProsthesisSkillBase::Describe(Fields<GProsthesisSkillBase>& fields) {
    fields.Inherit<GameEntityBase>()
        .Add("ID", &GProsthesisSkillBase::ID)
        .Add("skillLevelDelta", &GProsthesisSkillBase::skillLevelDelta)
        .Add("skillCountMax", &GProsthesisSkillBase::skillCountMax)
        .Add("coolingSecLimit", &GProsthesisSkillBase::coolingSecLimit);
}

int GProsthesisSkillBase::SkillLevel() const {
    // The setter allows a delta of zero, which would break the division below. With 2 copies to a
    // level, one copy gives level 0, three give 1 and six give 3.
    if (skillLevelDelta == 0) return 0;
    return std::clamp(prosthesisSkillCount / skillLevelDelta, 0, ConstDefine::ProSkillLevel3);
}

void GProsthesisSkillBase::ClearMsg() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

void GProsthesisSkillBase::SetUpOnce() {
    if (std::exchange(setUp, true)) return;
    SetUpToBody();
}

void GProsthesisSkillBase::RemoveOnce() {
    if (!std::exchange(setUp, false)) return;
    RemoveFromBody();
}

void GProsthesisSkillBase::HoldLook() {
    if (looksHeld++ == 0) MagicStart();
}

void GProsthesisSkillBase::ReleaseLook() {
    // A release without a hold is ignored; a count below zero would keep the next HoldLook from
    // starting the look.
    if (looksHeld > 0 && --looksHeld == 0) MagicOver();
}

void GProsthesisSkillBase::RolePropertyInit(Ref<PlayerRoleProperty> property) {
    rolePro = property;
}

void GProsthesisSkillBase::SkillTrigger() {
    AudioMgr::PlayOneShoot("SkillBingo");
    ProsthesisSkillHandle();
}

void GProsthesisSkillBase::ChangeSkillCoolTime(float rat) {
    const std::string id = GTransformExtensions::HashName(this, "SkillCoolTime");
    WindTweens(id, -rat);
    Tweens::Play(id);
}

void GProsthesisSkillBase::CreateEffectToRolePos(Ref<SceneObject> effect, const std::string& animaType,
                                                 std::function<void()> call) {
    const auto wearer = rolePro ? rolePro->GetComponent<IRoleActionListen>() : nullptr;
    if (!effect || !wearer) return;

    // Works on a copy, so the effect passed in is neither moved nor played.
    const auto copy = effect->Clone();
    copy->GetTransform()->SetPosition(Util::SetPosZ(wearer->GetRoleCenterWorldPos(), -1));
    if (const auto clips = copy->GetComponent<GFrameAnimaController>())
        clips->PlayFrameAnimaByTypeOnce(animaType, std::move(call));
}
