/*
 * Keeps an effect in front of what it follows and passes its hits to roles. OnFrame moves it to
 * the followed centre, then recycles it once a followed role can no longer be targeted. Hurting is
 * left to subclasses: they call HitAnalyzeUpdate, which hands the matching roles to
 * TouchTargetAttack, and from there they can call Hit.
 */
#include "game/roles/effects/SingleEffectEntity.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/roles/CachedComponent.h"
#include "game/roles/IRoleActionListen.h"

REGISTER_COMPONENT(SingleEffectEntity);

void SingleEffectEntity::Describe(Fields<SingleEffectEntity>& fields) {
    fields.Inherit<GameEntityBase>().Add("hitRadius", &SingleEffectEntity::hitRadius);
}

Ref<GFrameAnimaController> SingleEffectEntity::FrameAnimaController() {
    return CachedComponent(frameAnimaController, this);
}

Ref<SpriteRenderer> SingleEffectEntity::MRender() {
    return CachedComponentOn("render", mRender, this);
}

void SingleEffectEntity::Clean() {
    GameEntityBase::Clean();
    followTarget = nullptr;
    followTargetTran = nullptr;
}

// Moves at once, so the effect does not wait at its old place for the next frame.
void SingleEffectEntity::SetFollowTarget(Ref<RoleProperty> role) {
    followTarget = role;
    if (role) MoveBefore(role->RoleCenterPos());
}

void SingleEffectEntity::SetFollowTarget(Ref<Transform> transform) {
    followTargetTran = transform;
    if (transform) MoveBefore(transform->Position());
}

Vector3 SingleEffectEntity::GetFollowCenterPos() const {
    if (followTarget) return followTarget->RoleCenterPos();
    return (followTargetTran ? followTargetTran : GetTransform())->Position();
}

void SingleEffectEntity::SetDelayRecycle(float seconds) {
    GBehaviourExtension::TimeCorCall(this, seconds, [this] { Recycle(); });
}

void SingleEffectEntity::HitAnalyzeUpdate() {
    const Vector2 center = GetTransform()->Position();
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(center, hitRadius, ConstDefine::RoleLayer)) {
        if (attackTag.empty() || collider->Tag() == attackTag) TouchTargetAttack(collider->GetTransform());
    }
}

void SingleEffectEntity::OnFrame() {
    // Without this check an effect that follows nothing would get its own position back, and
    // MoveBefore would add frontV3 to its depth in each frame.
    if (!CanFollow()) return;
    MoveBefore(GetFollowCenterPos());
    // This ends an effect on a role. With a transform alone, CanFollow has just found it set, so
    // FollowIsOver is false; once the transform is gone, the effect stays where it is.
    if (FollowIsOver()) Recycle();
}

void SingleEffectEntity::Hit(Ref<Transform> target, HitType type, float damage) {
    // A target without the role interface is passed over.
    if (const Ref<IRoleActionListen> role = target->GetComponent<IRoleActionListen>()) {
        role->Hitted({.attackEntity = this, .hitType = type, .damage = damage});
    }
}

void SingleEffectEntity::MoveBefore(Vector3 position) {
    GetTransform()->SetPosition(position + Vector3(0, 0, ConstDefine::frontV3));
}
