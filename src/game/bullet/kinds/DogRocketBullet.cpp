/*
 * Steers a rocket by setting its transform directly, in place of the base's frame step. OnFrame
 * homes first, tests for hits at the new position, and then corrects the depth if the flight still
 * lasts. The smoke trail is a named loop that OnEnable starts and OnDisable removes, so both must
 * use the same name. The other two steering methods are alternatives to FollowTarget that OnFrame
 * does not call.
 */
#include "game/bullet/kinds/DogRocketBullet.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/time/TimeActionTo.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(DogRocketBullet);

namespace {

constexpr float rocketTurnShare = 0.02f;   // Of the way round to the target, each frame.
constexpr float rocketStepLength = 0.01f;  // Each frame.
constexpr float rocketPushPerThrust = 0.01f;
constexpr float rocketReAimSeconds = 0.5f;
constexpr float rocketNodeReached = 0.001f;  // Squared.
constexpr float rocketPathStep = 0.001f;     // Each frame, times `moveSpeed`.

constexpr const char* rocketTrail = "smoke";
constexpr float rocketPuffInterval = 0.2f;

}  // namespace

void DogRocketBullet::Describe(Fields<DogRocketBullet>& fields) {
    // Nothing launches the rocket with a damage of its own, so its template gives one.
    fields.Inherit<BulletBase>()
        .Add("damage", static_cast<float DogRocketBullet::*>(&BulletData::damage))
        .Add("moveSpeed", &DogRocketBullet::moveSpeed)
        .Add("dogSmokePath", &DogRocketBullet::dogSmokePath, Names::Template)
        .Add("dogSmokePos", &DogRocketBullet::dogSmokePos)
        .Add("castV2Box", &DogRocketBullet::castV2Box);
}

// A rocket is launched as it leaves its pool: it flies from then on, so that a won room pops it, and starts its
// rocketTrail anew.
void DogRocketBullet::OnEnable() {
    BulletBase::OnEnable();
    state = BulletState::FLYING;
    TimeActionToExtension::ToClickLoop(GetSceneObject(), rocketTrail, rocketPuffInterval, [this] { Puff(); });
}

void DogRocketBullet::OnDisable() {
    BulletBase::OnDisable();
    TimeActionToExtension::RemoveAction(GetSceneObject(), rocketTrail);
}

void DogRocketBullet::Reset() {
    // FollowTarget does nothing without a target, so a reused rocket stands still until it is
    // given a new one.
    targetTran = nullptr;
    m_Dir = {};
    followTime = 0;
    BulletBase::Reset();
}

float DogRocketBullet::Frames() const {
    // A step twice as long as `fixedStep` gives 2, which keeps the rocket's pace independent of
    // the frame rate.
    return TimeStep() / Clock::fixedStep;
}

void DogRocketBullet::OnFrame() {
    // Taken before the hit test, which can end the flight. A rocket that has gone back to its pool
    // must not be moved.
    const BulletFlight flight(this);
    FollowTarget();
    HitAnalyzeUpdate();
    if (flight) GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetTransform()->Position()));
}

void DogRocketBullet::FollowTarget() {
    if (!targetTran) return;
    const float frames = Frames();
    Transform& self = *GetTransform();
    // Depth is dropped, so that a difference in z neither bends the heading nor shortens the step.
    const Vector3 wanted = Normalized(Vector3(Vector2(targetTran->Position() - self.Position()), 0));
    // Heading right with the target straight up, one frame blends to (0.98, 0.02), a turn of about
    // 1.2 degrees. The cap at 1 keeps a long frame from swinging past the target.
    m_Dir = Normalized(m_Dir + (wanted - m_Dir) * std::min(1.0f, rocketTurnShare * frames));
    self.SetRotation(AngleOf(Vector2(m_Dir)));
    self.SetPosition(self.Position() + m_Dir * rocketStepLength * frames);
}

void DogRocketBullet::FollowTargetResetUpdate() {
    if (!targetTran) return;
    followTime += TimeStep();
    // The call that passes half a second makes a single homing step, then the count starts again
    // from 0.
    if (followTime <= rocketReAimSeconds) return;
    FollowTarget();
    followTime = 0;
}

void DogRocketBullet::FollowTargetUpdate() {
    if (targetNodes.empty()) return;
    // Both the index and the list are public and can disagree: with five nodes, an index of 9
    // becomes 4.
    followNodeIndex = std::clamp(followNodeIndex, 0, static_cast<int>(targetNodes.size()) - 1);
    Transform& self = *GetTransform();
    // The squared limit of 0.001 is a distance of about 0.03. The index stops falling at 1, so
    // node 0 is a goal only if the index was 0 to begin with.
    if (Util::Distance(self.Position(), targetNodes[followNodeIndex].WorldPos()) <= rocketNodeReached &&
        followNodeIndex > 1) {
        --followNodeIndex;
    }
    const Vector3 goal = targetNodes[followNodeIndex].WorldPos();
    const float away = Util::GetAngleByPos(self.Position(), goal);
    // The wrapped difference turns the shorter way, from 350 to 10 through 20 degrees. Each call
    // covers a share of the rest equal to the time step in seconds.
    self.SetRotation(self.Rotation() + WrapAngle(away - self.Rotation()) * Clamp01(TimeStep()));
    // At the default `moveSpeed` of 0.3 this is 0.0003 units a frame.
    self.SetPosition(self.Position() +
                     Normalized(Vector3(Vector2(goal - self.Position()), 0)) * rocketPathStep * moveSpeed * Frames());
}

void DogRocketBullet::Hitted(float, Ref<BulletBase>) {
    BulletDisappear();
}

// The first collider that counts decides the frame: a wall ends the rocket, a role of its cast tag is hit.
void DogRocketBullet::HitAnalyzeUpdate() {
    const Vector2 position(GetTransform()->Position());
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapBox(position, Vector2(castV2Box))) {
        if (collider->Layer() == ConstDefine::BarrierLayer || collider->Layer() == ConstDefine::BulBarrierLayer) {
            BulletDisapperLight(GetTransform()->Position());
            BulletDisappear();
            return;
        }
        // Other tags do not use up the frame: the search goes on to the next collider.
        if (collider->Tag() != castTag) continue;
        if (const auto role = collider->GetComponent<IRoleActionListen>()) {
            // The role's answer to the hit may end this flight, and the push must not be made with
            // the values of a rocket already reset.
            const BulletFlight flight(this);
            role->Hitted({.hitType = HitType::BULLET, .damage = damage, .damageType = BulletDamageType::NORMAL});
            if (flight) role->Thrust(Vector2(direct) * thrust * rocketPushPerThrust);
        }
        return;
    }
}

void DogRocketBullet::Puff() {
    const Ref<SceneObject> puff = ObjPool::Dequeue(dogSmokePath);
    // An empty pool costs one puff and no more, as the loop calls again.
    if (!puff) return;
    puff->SetActive(true);
    const Ref<Transform> at = dogSmokePos ? dogSmokePos : GetTransform();
    puff->GetTransform()->SetPosition(Util::WorldPosTranslateZ(at->Position()));
    // Half of the puffs are mirrored top to bottom, so that the trail looks less regular.
    puff->GetTransform()->SetLocalScale({1, Random::Int(0, 1) == 0 ? 1.0f : -1.0f, 1});
    if (const auto clip = puff->GetComponent<GFrameAnimaController>()) {
        // The puff goes back under the path it was taken from, once its clip has played.
        clip->PlayFrameAnimaByTypeOnce("flySmoke", clip->ReturnToPoolCall(dogSmokePath));
    }
}
