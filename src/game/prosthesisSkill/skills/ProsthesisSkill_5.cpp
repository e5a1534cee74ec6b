/*
 * A cast holds god mode on the wearer through a batch of changes and takes that batch back when
 * the time is up. MagicStart and MagicOver switch the shield on the wearer's material.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_5.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(ProsthesisSkill_5);

namespace {

constexpr float secondsPerLevel = 3, baseSeconds = 3;

}  // namespace

void ProsthesisSkill_5::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (CanMagic() && rolePro) StartRoutine(Guard());
}

Routine ProsthesisSkill_5::Guard() {
    const auto batch = changes.Open();
    HoldGodMode(changes[batch], rolePro);
    HoldLook();
    AudioMgr::PlayOneShoot("skillGuard");
    // The level is read once, as the wait begins: level 2 gives 3 * 2 + 3 = 9 seconds.
    co_await GameSeconds(secondsPerLevel * SkillLevel() + baseSeconds);
    changes.TakeBack(batch);
    ReleaseLook();
}

void ProsthesisSkill_5::MagicStart() {
    if (rolePro) Util::MatShieldGodCtr(rolePro->RenderMat(), true);
}

void ProsthesisSkill_5::MagicOver() {
    if (rolePro) Util::MatShieldGodCtr(rolePro->RenderMat(), false);
}
