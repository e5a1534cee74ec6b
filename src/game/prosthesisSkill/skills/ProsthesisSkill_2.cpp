/*
 * A cast starts one routine, which opens a batch of changes to the wearer, the gun in hand and its
 * picture, waits in game time, then takes the same batch back. Each run keeps its own batch, so
 * overlapping casts stay apart. Without a hand gun that has an animation controller, no frenzy
 * starts.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_2.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/prosthesis/numberSets/GunChanges.h"
#include "game/roles/RolePackage.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/weapon/IndWeaponBase.h"

REGISTER_COMPONENT(ProsthesisSkill_2);

namespace {

constexpr float frenzySeconds = 6;
constexpr float speedPerLevel = 5;
constexpr float intervalCut[] = {0.4f, 0.4f, 0.5f, 0.6f};  // A share of the shot interval, by level.

}  // namespace

void ProsthesisSkill_2::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (!CanMagic() || !rolePro || !rolePackage) return;
    const auto gun = rolePackage->CurrentHandGun().As<IndWeaponBase>();
    if (gun && gun->AnimaController()) StartRoutine(Frenzy(gun));
}

Routine ProsthesisSkill_2::Frenzy(Ref<IndWeaponBase> gun) {
    // The level indexes intervalCut and multiplies the speeds below, so it must stay within the
    // table.
    const int level = std::clamp(SkillLevel(), ConstDefine::ProSkillLevel1, ConstDefine::ProSkillLevel3);
    const Ref<GFrameAnimaController> pictures = gun->AnimaController();
    const auto batch = changes.Open();
    StatLedger& made = changes[batch];
    made.Add(rolePro, &RoleProperty::moveSpeed, speedPerLevel * level);
    // The cut is worked out once, from the interval at this moment: at level 2, 0.4 gives -0.2.
    AddToGun(made, Ref<GWeaponBase>(gun), &GunStats::shootInterval, -intervalCut[level] * gun->shootInterval);
    // The level's multiple is added to the present speed: at level 2, a speed of 1 gains 2 and
    // becomes 3.
    made.Add(pictures, &GFrameAnimaController::animaSpeed, pictures->animaSpeed * level);
    HoldLook();
    AudioMgr::PlayOneShoot("skillFrenzy");

    co_await GameSeconds(frenzySeconds);
    changes.TakeBack(batch);
    ReleaseLook();
}

void ProsthesisSkill_2::MagicStart() {
    if (rolePro) Util::MatBodyFireCtr(rolePro->RenderMat(), true);
}

void ProsthesisSkill_2::MagicOver() {
    if (rolePro) Util::MatBodyFireCtr(rolePro->RenderMat(), false);
}
