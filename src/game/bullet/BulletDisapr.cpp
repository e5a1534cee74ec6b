/*
 * Shows the end of a bullet as a frame animation, after which the effect recycles itself. The
 * bullet first sets owner, tag and harmlessness and then calls OnVisible. The skull kind picks its
 * animation there by the side under attack, and bursts once through HitAnalyzeUpdate and
 * TouchTargetAttack.
 */
#include "game/bullet/BulletDisapr.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(BulletDisapr);
REGISTER_COMPONENT(SkullBoomDisapr);

namespace {

// The same for every burst, whatever damage the bullet itself carried.
constexpr float burstDamage = 2;
constexpr float burstSoundSpacing = 0.3f;

}  // namespace

void BulletDisapr::Describe(Fields<BulletDisapr>& fields) {
    fields.Inherit<GameEntityBase>().Add("hitRadius", &BulletDisapr::hitRadius);
}

Ref<GFrameAnimaController> BulletDisapr::FrameAnimaController() {
    // Found or added at the first showing and then kept, as the object is used again from its
    // pool.
    if (!frameAnimaController) {
        frameAnimaController = GTransformExtensions::GetOrAddComponent<GFrameAnimaController>(this);
    }
    return frameAnimaController;
}

void BulletDisapr::PlayAndRecycle(std::string_view type) {
    FrameAnimaController()->PlayFrameAnimaByTypeOnce(type, [this] { Recycle(); });
}

void BulletDisapr::HitAnalyzeUpdate() {
    // Only the harm is left out: SkullBoomDisapr has started its animation and sound before it
    // calls this.
    if (harmless) return;
    const Vector2 center(GetTransform()->Position());
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(center, hitRadius, ConstDefine::RoleLayer)) {
        if (collider->Tag() == attackTag) TouchTargetAttack(collider->GetTransform());
    }
}

void SkullBoomDisapr::OnVisible() {
    BulletDisapr::OnVisible();
    if (attackTag == ConstDefine::PlayerTag) PlayAndRecycle("r-disapper");
    if (attackTag == ConstDefine::EnemyTag) PlayAndRecycle("y-disapper");
    AudioMgr::PlayOneShoot("skullBoomBulDis", 1, "SkullBoomDisapr", burstSoundSpacing);
    HitAnalyzeUpdate();
}

void SkullBoomDisapr::TouchTargetAttack(Ref<Transform> target) {
    if (const auto role = target->GetComponent<IRoleActionListen>()) {
        role->Hitted({.attackEntity = this, .damage = burstDamage});
    }
}
