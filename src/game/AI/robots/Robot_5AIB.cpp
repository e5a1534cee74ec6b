/*
 * Places the figure, takes a drone from the pool for each outline point, and releases them one by
 * one from a routine. `aircraftCount` is set to the number of points at launch and falls with each
 * finish message; at zero the figure is sent off, and until then no new swarm starts. `waiting`
 * holds the drones that are out of the pool but not yet released, so that death can hand them
 * back.
 */
#include "game/AI/robots/Robot_5AIB.h"

#include "game/AI/robots/Robot_5AircraftAIB.h"
#include "game/bullet/BulletArrayEntity.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(Robot_5AIB);

void Robot_5AIB::Describe(Fields<Robot_5AIB>& fields) {
    fields.Inherit<AIBehaviour>()
        .Add("bulletArray", &Robot_5AIB::bulletArray)
        .Add("aircraft", &Robot_5AIB::aircraft, Names::Template);
}

Ref<Transform> Robot_5AIB::TargetPos() {
    if (!targetPos) targetPos = GetTransform()->Find("targetPos");
    // Without that child the launcher's own transform serves, so callers need no null check.
    if (!targetPos) targetPos = GetTransform();
    return targetPos;
}

void Robot_5AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    TargetPos();
    GTransformExtensions::RegisterMsg(this, GTransformExtensions::HashName(this, aircraftFinishMsg),
                                      &Robot_5AIB::OnAircraftFinish);
    FindEnemy();
}

void Robot_5AIB::AttackTarget() {
    // The spawner's call and the first searches all land here; one swarm is out at a time.
    if (!Alive() || !attackTarget || !bulletArray || aircraftCount > 0) return;
    bulletArray->SetArrayPos(attackTarget->RoleCenterPos());
    const auto points = bulletArray->CreateLinePoint(pointsPerEdge);
    if (!points || points->empty()) return;

    // A point whose drone the pool cannot give stays empty, and still counts.
    aircraftCount = std::ssize(*points);
    std::vector<Ref<SceneObject>> swarm;
    for (size_t i = 0; i < points->size(); ++i) {
        const Ref<SceneObject> drone = ObjPool::Dequeue(aircraft);
        if (drone) drone->SetActive(false);
        swarm.push_back(drone);
        if (drone) waiting.push_back(drone);
    }
    StartRoutine(Launch(std::move(swarm), *points));
}

// Both lists are taken by value, as the routine outlives the call that starts it.
Routine Robot_5AIB::Launch(std::vector<Ref<SceneObject>> swarm, std::vector<Vector3> points) {
    for (size_t i = 0; i < swarm.size(); ++i) {
        // The first drone leaves at once and the fourth 0.6 s later. An empty slot still takes its
        // turn.
        if (i > 0) co_await HeldSeconds(launchInterval);
        const Ref<SceneObject> drone = swarm[i];
        if (!drone) continue;
        // Left in the list, a drone in flight would be put back in the pool when the launcher
        // dies.
        std::erase(waiting, drone);
        drone->GetTransform()->SetPosition(TargetPos()->Position());
        drone->SetActive(true);
        const auto flight = drone->GetComponent<Robot_5AircraftAIB>();
        if (flight) {
            flight->SetAttackTag(targetTagStr);
            // With id 12 the drone reports as "12aircraftFinishCount", the name that this launcher
            // listens for.
            flight->SetSignal(GetRoleID());
            flight->SetTargetWorldPos(points[i]);
        }
        drone->GetTransform()->SetParent(bulletArray->GetTransform());
    }
}

void Robot_5AIB::OnAircraftFinish() {
    if (--aircraftCount == 0) StartRoutine(SendFigure());
}

Routine Robot_5AIB::SendFigure() {
    co_await HeldSeconds(figureDelay);
    if (attackTarget) bulletArray->SetFlyTargetPos(attackTarget->RoleCenterPos());
}

void Robot_5AIB::Hitted(HitInfoStu hit) {
    AIBehaviour::Hitted(hit);
    if (AIProperty()->Heart() == breakHeart) GetRoleAction()->PlayAnimationOnce("BREAK");
}

void Robot_5AIB::Die() {
    // The launch has to stop before the list is handed back, or it would go on to activate drones
    // that are already in the pool.
    StopAllRoutines();
    // The drones that it had not sent yet go back unseen.
    for (const Ref<SceneObject> drone : waiting) {
        if (drone) ObjPool::Enqueue(aircraft, drone);
    }
    waiting.clear();
    AIBehaviour::Die();
}
