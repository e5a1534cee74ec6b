/*
 * Runs each shot as a chain of timers and clip callbacks: the attack loop calls AttackTarget, the
 * aim frame calls HoldAim, and a delay later Shoot fires and lets the clip run on. The timers are
 * kept on the scene object by name, so whatever ends one must use the name that started it.
 */
#include "game/AI/monsters/SniperAIBehaviour.h"

#include "engine/physics/Physics.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/time/TimeActionTo.h"

REGISTER_COMPONENT(SniperAIBehaviour);

namespace {

constexpr const char* attackAction = "attack";
constexpr const char* shootAction = "Shoot";
constexpr const char* followAction = "shootFollow";

constexpr int aimFrame = 9;
constexpr float aimSeconds = 2;
constexpr float followInterval = 0.2f;

}  // namespace

void SniperAIBehaviour::OnFirstFrame() {
    if (GetRoleState() == RoleState::DEAD) return;
    ScriptInit();
    // With an interval of zero or less no loop starts, and an attack comes only from a direct call
    // to AttackTarget.
    if (attackInterval > 0) {
        TimeActionToExtension::ToClickLoop(GetSceneObject(), attackAction, attackInterval, [this] { AttackTarget(); });
    }
}

void SniperAIBehaviour::AttackTarget() {
    // The state test keeps a tick that falls within an aim from starting the clip over.
    if (!attackTarget || !Alive() || GetRoleState() == RoleState::ATTACK) return;
    std::array<CastHit, ColliderCalUtil::mostColliders> hits;
    for (const CastHit& hit :
         Physics::CastLine(GetRoleAction()->GetWeaponeFirePos(), attackTarget->RoleCenterPos(), hits, allLayers)) {
        // A barrier anywhere in the results blocks the shot, whatever their order; hits on other
        // layers are ignored.
        if (hit.collider->GetSceneObject()->Layer() == ConstDefine::BarrierLayer) return;
    }
    GetRoleAction()->PlayFrameCallAnimationOnceByState(RoleState::ATTACK, aimFrame, [this] { HoldAim(); });
    // It follows the target with its sights, which as yet moves nothing.
    TimeActionToExtension::ToClickLoop(GetSceneObject(), followAction, followInterval, [] {});
}

void SniperAIBehaviour::HoldAim() {
    // The clip stands at the aim frame until Shoot plays it on.
    GetRoleAction()->AnimationPause();
    TimeActionToExtension::ToClick(GetSceneObject(), shootAction, aimSeconds, [this] { Shoot(); });
}

void SniperAIBehaviour::Shoot() {
    if (!Alive()) return;
    TimeActionToExtension::RemoveAction(GetSceneObject(), followAction);
    // Sight was tested when the aim began and is not tested again here, two seconds later.
    GetRoleAction()->AttackTargetCast(ConstDefine::PlayerTag);
    GetRoleAction()->AnimationPlay();
}

void SniperAIBehaviour::Die() {
    // Ended before the base class handles the death, so that no aim or shot is left pending.
    EndActions();
    AIBehaviour::Die();
}

void SniperAIBehaviour::OnDisable() {
    AIBehaviour::OnDisable();
    TimeActionToExtension::RemoveAction(GetSceneObject(), followAction);
}

// The list timer runs its calls on while the object rests in its pool.
void SniperAIBehaviour::EndActions() {
    for (const char* action : {attackAction, shootAction, followAction}) {
        TimeActionToExtension::RemoveAction(GetSceneObject(), action);
    }
}
