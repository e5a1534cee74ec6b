/*
 * A cast blooms the ring and, in the same call, kills the living bullets near the wearer's centre;
 * the kill does not wait for the ring to swell. The ring is only the picture, so bullets die even
 * without one.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_6.h"

#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/prosthesis/guards/BloomRing.h"

REGISTER_COMPONENT(ProsthesisSkill_6);

namespace {

float ClearRadius(int level) {
    return level == 1 ? 1.4f : level == 2 ? 2.4f : 10.0f;
}

}  // namespace

void ProsthesisSkill_6::Describe(Fields<ProsthesisSkill_6>& fields) {
    fields.Inherit<GProsthesisSkillBase>().Add("bloomObj", &ProsthesisSkill_6::bloomObj);
}

void ProsthesisSkill_6::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (!CanMagic() || !rolePro) return;
    const Vector3 center = rolePro->RoleCenterPos();
    // Made at the first cast and reused by later ones.
    if (!ring) ring = BloomRing::Make(bloomObj);
    if (ring) ring->Bloom(Util::SetPosZ(center, ConstDefine::upperEffectZValue));
    AudioMgr::PlayOneShoot("skillClear");

    const float radius = ClearRadius(SkillLevel());
    for (const auto& bullet : Scenes::FindAll<BulletBase>()) {
        if (bullet->IsAlive() && Util::DistanceReal(bullet->GetTransform()->Position(), center) < radius) bullet->Die();
    }
}

void ProsthesisSkill_6::OnDestroy() {
    GProsthesisSkillBase::OnDestroy();
    // The skill made the ring, so it destroys the ring's object along with itself.
    if (ring) ring->GetSceneObject()->Destroy();
}
