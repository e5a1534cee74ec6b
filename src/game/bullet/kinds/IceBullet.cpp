/*
 * Adds a chill to the base's hit: the speed rate of an enemy or a player drops by 0.2, and a timer
 * gives the same amount back. A frost effect then follows the role, whether or not the chill took
 * hold.
 */
#include "game/bullet/kinds/IceBullet.h"

#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/roles/IEntityListen.h"
#include "game/roles/RoleProperty.h"
#include "game/roles/effects/SingleEffectEntity.h"

REGISTER_COMPONENT(IceBullet);

namespace {

constexpr float chill = 0.2f;
constexpr float chillSeconds = 3;
constexpr float slowestEnemyRate = 0.2f;
constexpr float slowestPlayerRate = 0.5f;
constexpr float soundSpacing = 0.2f;

}  // namespace

void IceBullet::HitRoleAction(Vector2 point, Ref<Transform> hitObj) {
    BulletBase::HitRoleAction(point, hitObj);
    if (!hitObj) return;
    const auto entity = hitObj->GetComponent<IEntityListen>();
    const auto role = hitObj->GetComponent<RoleProperty>();
    const bool isEnemy = hitObj->Tag() == ConstDefine::EnemyTag;
    if (!entity || !role || (!isEnemy && hitObj->Tag() != ConstDefine::PlayerTag)) return;

    const float slowestRate = isEnemy ? slowestEnemyRate : slowestPlayerRate;
    // The floor is tested before the chill, not after it: a player at 0.6 still drops to 0.4, and
    // only then do further hits stop slowing.
    if (role->MoveSpeedRate() > slowestRate && role->SkinType() != RoleSkinType::STEEL) {
        entity->ChangeEntitySpeed(-chill);
        // The timer belongs to the role, so it does not hang on the bullet, which may be recycled
        // long before.
        GBehaviourExtension::TimeCorCall(role, chillSeconds, [entity] { entity->ChangeEntitySpeed(chill); });
    }

    const auto frost = PooledEffects::Show("prefabs/common/IceToRoleAnima", hitObj->Position());
    if (!frost) return;
    if (isEnemy) AudioMgr::PlayOneShoot("iceBul-1", 1, "IceToRoleAnima", soundSpacing);
    if (const auto effect = frost->GetComponent<SingleEffectEntity>()) effect->SetFollowTarget(role);
    GameMgr::AddEntityToCreateObjectList(frost);
}
