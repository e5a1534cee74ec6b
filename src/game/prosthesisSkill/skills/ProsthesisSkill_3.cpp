/*
 * A cast only arms the burst; the gun's messages do the rest. The start of the wearer's shot opens
 * a batch of changes on the hand gun, and the shot message spends the volley and takes the batch
 * back. shootCount says whether a burst is due, and burst names the batch to undo. The fire on the
 * gun is tracked apart from the numbers, from the cast until EndBurst.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_3.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/numberSets/GunChanges.h"
#include "game/roles/RolePackage.h"

REGISTER_COMPONENT(ProsthesisSkill_3);

namespace {

constexpr float speedAdds[] = {2, 2, 3, 4};  // By level.
constexpr int roundAdds[] = {5, 5, 8, 13};
constexpr Vector2 burstSpeedScale{0.8f, 1};

}  // namespace

void ProsthesisSkill_3::SetUpToBody() {
    GProsthesisSkillBase::SetUpToBody();
    GTransformExtensions::RegisterMsg(this, Msg::WeaponShootBegin, &ProsthesisSkill_3::OnShootBegin);
    GTransformExtensions::RegisterMsg(this, Msg::WeaponShoot, &ProsthesisSkill_3::OnShoot);
}

void ProsthesisSkill_3::RemoveFromBody() {
    GProsthesisSkillBase::RemoveFromBody();
    // Removal disarms a burst that was cast but not fired, and undoes one that has begun.
    shootCount = 0;
    EndBurst();
}

void ProsthesisSkill_3::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (!CanMagic() || !rolePro) return;
    MagicStart();
    // Set, not added: a second cast before the shot still gives one burst.
    shootCount = 1;
    AudioMgr::PlayOneShoot("skillBurst");
}

bool ProsthesisSkill_3::IsWearersGun(const Payload& msg) const {
    const auto weapon = Util::ObjConvertT<GWeaponBase>(msg, 0);
    return weapon && rolePro && rolePackage && weapon->IsSameWeapon(rolePro) && rolePackage->CurrentHandGun();
}

void ProsthesisSkill_3::OnShootBegin(const Payload& msg) {
    if (shootCount <= 0) return;
    const int level = std::clamp(SkillLevel(), 0, ConstDefine::ProSkillLevel3);
    speedAdd = speedAdds[level];
    shootRoundAdd = roundAdds[level];
    shootSpeedScaleAdd = burstSpeedScale;
    // While the batch is open, a repeated start message must not add the burst twice.
    if (!IsWearersGun(msg) || changes.IsOpen(burst)) return;

    const Ref<GWeaponBase> gun = rolePackage->CurrentHandGun();
    burst = changes.Open();
    StatLedger& made = changes[burst];
    SetOnGun(made, gun, &GunStats::burstGun, true);
    AddToGun(made, gun, &GunStats::bulletSpeed, speedAdd);
    AddToGun(made, gun, &GunStats::shootRoundCount, shootRoundAdd);
    SetOnGun(made, gun, &GunStats::shootSpeedScaleRange, shootSpeedScaleAdd);
}

// Only the wearer's own volley spends the burst.
void ProsthesisSkill_3::OnShoot(const Payload& msg) {
    if (shootCount <= 0 || !IsWearersGun(msg)) return;
    --shootCount;
    EndBurst();
}

void ProsthesisSkill_3::EndBurst() {
    changes.TakeBack(burst);
    if (ready) MagicOver();
}

void ProsthesisSkill_3::MagicStart() {
    // A recast puts the old gun out before litGun is overwritten, or that gun would go on burning.
    if (ready) MagicOver();
    litGun = rolePackage ? rolePackage->CurrentHandGun() : nullptr;
    if (litGun) Util::MatBodyFireCtr(litGun->RenderMat(), true);
    ready = true;
}

void ProsthesisSkill_3::MagicOver() {
    ready = false;
    // The fire is put out on the gun that was lit, even if the wearer now holds another one.
    if (const auto gun = std::exchange(litGun, nullptr)) Util::MatBodyFireCtr(gun->RenderMat(), false);
}
