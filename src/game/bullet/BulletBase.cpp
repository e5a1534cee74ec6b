/*
 * Carries a pooled projectile through one flight, from launch to return. A weapon takes a bullet,
 * places it and shoots it; from then on each frame moves it and judges its hits, and the state
 * leads from flying through stopping at the end of the range to disappearing. Recycling and
 * `destroyWhenDie` both go through Reset, which raises `flightSerial` and restores the template's
 * numbers. Effects, messages and hits can end the flight in the middle of a call, which is why
 * OnFrame and Die look at the serial before they go on.
 */
#include "game/bullet/BulletBase.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletDisapr.h"
#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(BulletBase);

namespace {

constexpr float stopCircleRadius = 0.3f;
constexpr float stopCircleDegreesPerSecond = 300;
// Each copy gets this share, whatever their number: a bullet of damage 10 that splits in four
// sends out four of 5.
constexpr float splitDamageShare = 0.5f;

}  // namespace

void BulletBase::Describe(Fields<BulletBase>& fields) {
    fields.Inherit<GameEntityBase>()
        .Inherit<BulletData>()
        .Add("render", &BulletBase::render)
        .Add("lightRender", &BulletBase::lightRender)
        .Add("lightOriColor", &BulletBase::lightOriColor)
        .Add("posTrans", &BulletBase::posTrans)
        .Add("disapperPath", &BulletBase::disapperPath, Names::Template)
        .Add("disapperScale", &BulletBase::disapperScale)
        .Add("smokePath", &BulletBase::smokePath, Names::Template);
}

Ref<BulletBase> BulletBase::Take(const std::string& path) {
    const Ref<SceneObject> object = ObjPool::Dequeue(path);
    if (!object) return {};
    GameMgr::AddBulletToObjectList(object);
    object->SetActive(true);
    return object->GetComponent<BulletBase>();
}

void BulletBase::OnCreate() {
    GameEntityBase::OnCreate();
    // Keeps just the BulletData part. Reset copies it back after a flight, so it has to be taken
    // before a weapon changes anything.
    fresh = *this;
    FindSprites();
}

void BulletBase::OnDisable() {
    visible = false;
    Tweens::KillTarget(GetTransform());
    // Delayed calls hold a bare `this`. Left running, the one from HitCoolDown would switch
    // `canHitRole` back on in a later flight.
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
}

void BulletBase::SetWorldPosition(Vector3 pos) {
    pos.z = ConstDefine::upperBulletZValue;
    GetTransform()->SetPosition(pos);
    startPos = motionPos = lastFramePos = previousFramePos = pos;
}

void BulletBase::Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage) {
    state = BulletState::FLYING;
    SetDirect(dir);
    SetSpeed(launchSpeed);
    distance = range;
    damage = hitDamage;
    previousBarrierAngle = noBarrierAngle;
}

void BulletBase::ShootNoSmoke(Vector3 dir, float launchSpeed, float range, float hitDamage) {
    Shoot(dir, launchSpeed, range, hitDamage);
    useSmoke = false;
}

Ref<BulletBase> BulletBase::ReBuildBullet(Vector3 from, Vector3 dir) {
    const Ref<BulletBase> copy = Take(recyclePath);
    if (!copy) return {};
    copy->GetTransform()->SetLocalScale(GetTransform()->LocalScale());
    copy->m_Owner = m_Owner;
    copy->SetWorldPosition(from);
    copy->SetCastTag(castTag);
    copy->Shoot(dir, speed, distance, damage);
    copy->canPenetrate = canPenetrate;
    // A copy that could divide would make two more at its next hit, and those two more again.
    copy->canDivide = false;
    copy->bounceCount = bounceCount;
    copy->hitSlowSec = hitSlowSec;
    copy->slayPercent = slayPercent;
    return copy;
}

void BulletBase::OnFrame() {
    const int flight = flightSerial;
    if (selfControl) RunState();
    // RunState may have ended the flight, and a listener may even have launched the bullet again.
    // The rest would then move and age the wrong flight.
    if (flight != flightSerial) return;

    Transform& transform = *GetTransform();
    // Taken after this frame's move, so in the next hit test it is still the place before that
    // move, to which ContactPoint steps back.
    previousFramePos = transform.Position();
    if (zUpdate) {
        previousFramePos = Util::WorldPosTranslateZ(previousFramePos);
        transform.SetPosition(previousFramePos);
    }
    if (renderEulerOrder) KeepRenderUpright();

    const float seconds = TimeStep();
    lifeTime += seconds;
    SetHitRoleDelayTime(hitRoleDelayTime - seconds);
}

void BulletBase::RunState() {
    switch (state) {
        case BulletState::FLYING:
            if (distance > 0 && moveDistance > distance) {
                BeginStopping();
            } else {
                FindTraceTarget();
                Move();
            }
            break;
        case BulletState::STOPPING: WaitAndCircle(); break;
        case BulletState::DISSAPPEAR:
            SplitAtRangeEnd();
            BulletDisapperLight(GetMassCenter());
            BulletDisappear();
            return;
        default: return;
    }
    if (canHitAnalyzeUpdate) HitAnalyzeUpdate();
}

// The bullet now stands on a circle whose centre lies ahead of it, and `direct` points from that centre to it.
void BulletBase::BeginStopping() {
    divideRotateBullet = false;
    startPos = GetMassCenter() + stopCircleRadius * direct;
    SetDirAngle(Util::GetAngleByPos(GetMassCenter(), startPos));
    state = BulletState::STOPPING;
}

void BulletBase::WaitAndCircle() {
    if (stayWhenStopTime > 0) {
        if (lifeTime - flyingTime >= stayWhenStopTime) stayWhenStopTime = 0;
    } else if (rotateAngleWhenStop < rotateAngleWhenStopLimit) {
        // Placed first and turned after, so the circle begins where the bullet already stands. At
        // 300 degrees a second, a limit of 360 takes 1.2 seconds.
        GetTransform()->SetPosition(startPos + stopCircleRadius * direct);
        const float turn = TimeStep() * stopCircleDegreesPerSecond;
        SetDirAngle(dirAngle + turn);
        rotateAngleWhenStop += turn;
    } else {
        state = BulletState::DISSAPPEAR;
    }
}

void BulletBase::SplitAtRangeEnd() {
    if (divideDisappearBulletNum <= 0) return;
    SetDamage(damage * splitDamageShare);
    const int copies = divideDisappearBulletNum + 1;
    // Spreads the copies evenly round `dirAngle`, in whole degrees: four leave at 45, 135, 225 and
    // 315 from it, three at -180, -60 and 60.
    const int firstOffset = copies % 2 == 1 ? -180 : 180 / copies;
    for (int i = 0; i < copies; ++i) {
        ReBuildBullet(GetMassCenter(), {DirectionOf(dirAngle + firstOffset + 360 / copies * i), 0});
    }
}

void BulletBase::Die() {
    const BulletFlight flight(this);
    BulletDisapperLight(GetMassCenter());
    if (flight) BulletDisappear();
}

void BulletBase::Defuse() {
    // Comes before Die, which hands the flag to the disappearance effect.
    defused = true;
    canHitAnalyzeUpdate = false;
    Die();
}

// Without `destroyWhenDie` a second call does nothing: Reset has put the state back to IDLE, so no
// second message goes out.
void BulletBase::BulletDisappear() {
    if (destroyWhenDie) {
        AnnounceDisappearance();
        Reset();
        GetSceneObject()->Destroy();
    } else if (IsAlive()) {
        const BulletFlight flight(this);
        AnnounceDisappearance();
        if (flight) Recycle();
    }
}

void BulletBase::AnnounceDisappearance() {
    Msg::BulletDisappear.Send(this);
}

void BulletBase::BulletDisapperLight(Vector3 pos) {
    const Ref<SceneObject> shown = PooledEffects::Show(disapperPath, pos);
    if (!shown) return;
    shown->GetTransform()->SetLocalScale(disapperScale);
    if (const auto effect = shown->GetComponent<BulletDisapr>()) {
        effect->m_Owner = m_Owner;
        effect->SetAttackTag(castTag);
        // The effect is pooled too, so false has to be passed on as well. OnVisible comes last
        // because it may burst at once, by this flag and the tag.
        effect->SetHarmless(defused);
        effect->OnVisible();
    }
}

void BulletBase::OnDied() {
    GetSceneObject()->Destroy();
}

void BulletBase::Recycle() {
    ReturnToPool();
}

void BulletBase::ReturnToPool() {
    GameEntityBase::Recycle();
    Reset();
}

void BulletBase::Reset() {
    ++flightSerial;
    // Covers every field of BulletData in one step. A flag added to BulletBase itself is not
    // covered and needs its own line here.
    static_cast<BulletData&>(*this) = fresh;
    defused = false;
    m_Owner = nullptr;
    visible = true;
    hitEnemyCanHitDic.clear();
    paramDic.clear();
    ResetLooks();
}

float BulletBase::MoveProcess() const {
    // Unlimited range gives 0 throughout; 3 units out of 12 give 0.25.
    return distance > 0 ? Clamp01(moveDistance / distance) : 0;
}

std::any BulletBase::GetParamByKey(const std::string& key) const {
    const auto found = paramDic.find(key);
    return found == paramDic.end() ? std::any() : found->second;
}

float BulletBase::TimeStep() const {
    return ConstDefine::GetDeltaTime(unScaleTime);
}
