/*
 * A cast searches the circle round the wearer and starts a charm on the first collider that
 * qualifies, so at most one enemy is charmed per cast. The charm works by swapping the tag that
 * the enemy targets, then waits frame by frame and swaps it back. If nobody qualifies, no charm
 * starts.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_4.h"

#include "game/AI/AIBehaviour.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/roles/EnemyRoleProperty.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(ProsthesisSkill_4);

namespace {

constexpr float charmRadius = 2;
constexpr float charmSeconds = 10;
constexpr float charmedLookOver = 10;  // The search radius of a charmed enemy, which it keeps.
constexpr float markZ = -1;

// The role type alone is not enough: the kind is stored in EnemyRoleProperty, so the cast must
// succeed too. Dead enemies and kinds other than NORMAL are refused.
bool Charmable(const RoleProperty& role) {
    const auto* enemy = dynamic_cast<const EnemyRoleProperty*>(&role);
    return role.RoleType() == RoleTypeEnum::ENEMY && enemy && enemy->EnemyType() == EnemyTypeEnum::NORMAL &&
           role.Alive();
}

}  // namespace

void ProsthesisSkill_4::Describe(Fields<ProsthesisSkill_4>& fields) {
    fields.Inherit<GProsthesisSkillBase>().Add("eyesObject", &ProsthesisSkill_4::eyesObject);
}

void ProsthesisSkill_4::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (!CanMagic() || !rolePro) return;
    for (const auto& collider : ColliderCalUtil::OverlapCircle(Vector2(rolePro->RoleWorldPos()), charmRadius)) {
        const auto role = collider->GetComponent<RoleProperty>();
        const auto enemy = collider->GetComponent<AIBehaviour>();
        // Both components must sit on the collider's own object; a collider without them is passed
        // over.
        if (role && enemy && Charmable(*role)) {
            StartRoutine(Charm(enemy));
            return;
        }
    }
}

Routine ProsthesisSkill_4::Charm(Ref<AIBehaviour> enemy) {
    const Ref<RoleProperty> role = enemy->GetRoleProperty();
    Ref<SceneObject> mark;
    // The mark is optional: without a template the charm works unseen.
    if (eyesObject) {
        mark = eyesObject->Clone(enemy->GetTransform());
        mark->GetTransform()->SetPosition(Util::SetPosZ(enemy->GetTransform()->Position(), markZ));
        if (const auto clips = mark->GetComponent<GFrameAnimaController>()) clips->PlayFrameAnimaByTypeOnce("ANIM");
    }
    enemy->ChangeTargetTag(ConstDefine::EnemyTag);
    if (enemy->BehaviourTree()) {
        Log::Info("ProsthesisSkillHandle{}", enemy->Name());
        enemy->lookOverDistance = charmedLookOver;
    }
    AudioMgr::PlayOneShoot("skillCharm");

    // The mark goes with the charm, and with the enemy's life.
    for (float left = charmSeconds; left > 0 && role && role->Alive(); left -= ConstDefine::GetDeltaTime())
        co_await NextFrame();
    if (mark) mark->Destroy();
    // The enemy may have died or gone during the wait, so it is tested again; only a living one
    // turns back to the player.
    if (enemy && role && role->Alive()) enemy->ChangeTargetTag(ConstDefine::PlayerTag);
}
