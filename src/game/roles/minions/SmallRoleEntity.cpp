/*
 * Holds what minions share: their time in play, the touch test and the hits by side. BeFoundTarget
 * puts a minion in play, and OnFrame then tests its surroundings until Die or Clean takes it out
 * again. Subclasses react in TouchTargetAttack and can set hitAnalyze to false to stop the tests
 * while staying alive.
 */
#include "game/roles/minions/SmallRoleEntity.h"

#include "game/bullet/SmallRoleContainer.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Util.h"
#include "game/roles/CachedComponent.h"

REGISTER_COMPONENT(SmallRoleEntity);

void SmallRoleEntity::Describe(Fields<SmallRoleEntity>& fields) {
    fields.Inherit<GameEntityBase>().Add("hitRadius", &SmallRoleEntity::hitRadius);
}

Ref<GFrameAnimaController> SmallRoleEntity::FrameAnimaController() {
    return CachedComponent(frameAnimaController, this);
}

Ref<GMotionCom> SmallRoleEntity::MotionCom() {
    return CachedComponent(motionCom, this);
}

Ref<SpriteRenderer> SmallRoleEntity::MRender() {
    return CachedComponentOn("render", mRender, this);
}

void SmallRoleEntity::BeFoundTarget() {
    alive = hitAnalyze = true;
    // A subclass has to settle addSmallRole before this and keep it until LeavePlay, or the entry
    // would not be removed.
    if (addSmallRole) SmallRoleContainer::AddRole(GetTransform());
}

void SmallRoleEntity::Die() {
    MotionCom()->StopFollow();
    LeavePlay();
}

// A door recycles minions that are still alive.
void SmallRoleEntity::Clean() {
    GameEntityBase::Clean();
    LeavePlay();
}

// Runs twice for a minion that dies and is then cleaned, so RemoveRole can be asked for a
// transform that is already out.
void SmallRoleEntity::LeavePlay() {
    alive = hitAnalyze = false;
    if (addSmallRole) SmallRoleContainer::RemoveRole(GetTransform());
}

void SmallRoleEntity::OnFrame() {
    if (alive && hitAnalyze) HitAnalyzeUpdate();
}

void SmallRoleEntity::HitAnalyzeUpdate() {
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(GetTransform()->Position(), hitRadius)) {
        // The first match ends the test, so there is one touch a frame at the most. Between a wall
        // and a target, the order of the colliders decides.
        if (collider->Layer() == ConstDefine::BarrierLayer) return Die();
        if (collider->Tag() == attackTag) return TouchTargetAttack(collider->GetTransform());
    }
}

Ref<SceneObject> SmallRoleEntity::FindNearestEnemyByCol(const std::string& castTag, Vector3 position, float radius) {
    Ref<SceneObject> nearest;
    float nearestDistance = 0;
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(position, radius)) {
        if (collider->Tag() != castTag) continue;
        const float distance = Util::Distance(collider->GetTransform()->Position(), position);
        // The first match is taken whatever its distance, since nearestDistance starts at 0. On a
        // tie the earlier one stays: of 0.8, 0.5 and 0.5 the second wins. With no match the result
        // is empty.
        if (nearest && distance >= nearestDistance) continue;
        nearest = collider->GetSceneObject();
        nearestDistance = distance;
    }
    return nearest;
}

// Gathers the targets before the caller hits them, with one entry for each matching collider.
std::vector<Ref<Transform>> SmallRoleEntity::GetAllHitObjects(float radius, const std::string& tag) const {
    std::vector<Ref<Transform>> found;
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(GetTransform()->Position(), radius)) {
        if (collider->Tag() == tag) found.push_back(collider->GetTransform());
    }
    return found;
}

void SmallRoleEntity::HitBySide(Ref<IRoleActionListen> role, RoleTypeEnum side, float enemyDamage, float playerDamage) {
    if (side != RoleTypeEnum::ENEMY && side != RoleTypeEnum::PLAYER) return;
    role->Hitted({.attackEntity = this, .damage = side == RoleTypeEnum::ENEMY ? enemyDamage : playerDamage});
}

void SmallRoleEntity::SetRenderScaleX(float x) {
    // Only the picture is mirrored, not the minion's own transform. The height and depth of its
    // scale are kept.
    Transform& picture = *MRender()->GetTransform();
    const Vector3 scale = picture.LocalScale();
    if (scale.x != x) picture.SetLocalScale({x, scale.y, scale.z});
}
