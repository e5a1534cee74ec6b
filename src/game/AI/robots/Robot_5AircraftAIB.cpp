/*
 * Plays a drone's clips from its rise to its fold, and answers the end of its flight by reporting
 * to the launcher, leaving a bomb and returning itself to the pool.
 */
#include "game/AI/robots/Robot_5AircraftAIB.h"

#include "game/AI/robots/Robot_5AIB.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(Robot_5AircraftAIB);

void Robot_5AircraftAIB::Describe(Fields<Robot_5AircraftAIB>& fields) {
    fields.Inherit<AIBehaviour>()
        .Add("roleTemplatePath", &Robot_5AircraftAIB::roleTemplatePath, Names::Template)
        .Add("bulletPath", &Robot_5AircraftAIB::bulletPath, Names::Template);
}

void Robot_5AircraftAIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    GTransformExtensions::RegisterMsg(this, GTransformExtensions::HashName(this, followFinishMsg),
                                      &Robot_5AircraftAIB::OnFollowFinish);
}

void Robot_5AircraftAIB::SetTargetWorldPos(Vector3 pos) {
    flyTargetPos = pos;
    StartRoutine(Rise());
}

Routine Robot_5AircraftAIB::Rise() {
    co_await ClipEnd(*GetRoleAction(), "SHOT");
    GetRoleAction()->PlayAnimation("MOVE");
}

void Robot_5AircraftAIB::OnFollowFinish() {
    // Sent before the fold, so the launcher's count does not wait for the clip.
    MessageCenter::MessageDispatch(std::to_string(m_Signal) + Robot_5AIB::aircraftFinishMsg);
    // A rise still under way would otherwise put "MOVE" over the folding clip.
    StopAllRoutines();
    StartRoutine(FoldAndDrop());
}

Routine Robot_5AircraftAIB::FoldAndDrop() {
    co_await ClipEnd(*GetRoleAction(), "CHANGE");
    if (const Ref<BulletBase> bomb = BulletBase::Take(bulletPath)) {
        // The bomb becomes the drone's sibling and not its child, so it does not go into the pool
        // with it.
        bomb->GetTransform()->SetParent(GetTransform()->Parent());
        bomb->SetWorldPosition(GetTransform()->Position());
        bomb->SetCastTag(ConstDefine::PlayerTag);
    }
    ObjPool::Enqueue(roleTemplatePath, GetSceneObject());
}

void Robot_5AircraftAIB::Die() {
    // A drone shot down while it folds leaves no bomb.
    StopAllRoutines();
    AIBehaviour::Die();
}
