/*
 * Runs a gun enemy from waking to death. BeFoundTarget starts Wake, which sets it following and
 * then either resumes fire with a gun in hand or takes one through SpawnEnemyGun, where the weight
 * fixes the attack type. Attack starts a steady loop or a burst cycle. In the cycle BurstBeat and
 * Burst take turns: a burst stops the beat and starts it again once its rest is over.
 */
#include "game/AI/gun/NormalGunAIB.h"

#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(NormalGunAIB);

namespace {

using AttackType = NormalGunAIB::NormalGunAttackType;

constexpr int middleWeight = 1000, heavyWeight = 2000;
constexpr int endlessAmmunition = std::numeric_limits<int>::max();

// Added to the gun's own interval, so that it is ready again when the next shot is due.
constexpr float triggerSlack = 0.1f;
constexpr float slowestSteadyShot = 3, slowestBurstShot = 1;

constexpr float firstBurstDelay = 0.4f;
constexpr float middleBurstInterval = 2.5f, heavyBurstInterval = 3.5f;
constexpr float restAfterBurst = 1;

// Each bound belongs to the heavier class: 999 is NORMAL, 1000 and 1999 are ONESTEP, 2000 is
// KEPPSTEP.
AttackType AttackTypeOf(int weight) {
    if (weight < middleWeight) return AttackType::NORMAL;
    return weight < heavyWeight ? AttackType::ONESTEP : AttackType::KEPPSTEP;
}

// A gun interval of 0.5 gives 0.6. One of 5 is cut to `slowest`, which is 3 for steady fire and 1
// within a burst.
float ShotInterval(const GWeaponBase& gun, float slowest) {
    return std::clamp(gun.shootInterval + triggerSlack, triggerSlack, slowest);
}

}  // namespace

void NormalGunAIB::Describe(Fields<NormalGunAIB>& fields) {
    fields.Inherit<AIBehaviour>().Add("gunAssetPath", &NormalGunAIB::gunAssetPath);
}

void NormalGunAIB::BehaviourTreeInit() {
    AIBehaviour::BehaviourTreeInit();
    BehaviourTree()->SetBavAction(Actions::HideGun, [this] { HideGun(); });
}

void NormalGunAIB::BeFoundTarget() {
    if (!Alive()) return;
    StartRoutine(Wake());
}

Routine NormalGunAIB::Wake() {
    RoleAction& body = *GetRoleAction();
    body.SetDirByPos(Position() - Vector3(0, 1, 0));
    co_await ClipEndByState(body, RoleState::AWAKE);

    body.shootTarget = attackTarget;
    Act(Actions::Follow);
    if (body.HasGun()) {
        body.ResumeShoot();
    } else {
        SpawnEnemyGun();
    }
}

void NormalGunAIB::SpawnEnemyGun() {
    const auto* asset = GAssetMgr::GetGunAssetData(gunAssetPath);
    const Ref<SceneObject> clone = asset ? ObjPool::Dequeue(asset->prefabPath) : nullptr;
    // With no asset or no clone it goes on following unarmed, and no firing cycle starts from
    // here.
    if (!clone) return;
    clone->GetTransform()->SetParent(GetTransform());
    const auto gun = clone->GetComponent<GWeaponBase>();
    if (!gun) return;

    // Held, so that the player cannot take it.
    gun->ShowGun();
    gun->SetState(GoodState::EQUIP);
    gun->isOutline = false;
    gun->OutlineCtr(false);

    GetRoleAction()->SetWeapon(gun);
    OwnWeapon(gun);
    Msg::RoleGainWeapon.Send(AIProperty(), gun);
    if (attackTarget) gun->RecieveTargetV3(attackTarget->RoleCenterPos());
    GProsthesisAbs::FitWornItemsTo(*AIRolePackage(), gun);

    gun->SetBulletLimit(endlessAmmunition);
    gun->SetBulletCount(endlessAmmunition);
    gun->bulBarrierSound = false;
    canShoot = true;
    // Set before the attack is requested, since Attack reads it to choose the cycle.
    gunAttackType = AttackTypeOf(gun->Weight());
    Act(Actions::Attack);
}

void NormalGunAIB::Attack() {
    if (!Gun()) return;
    if (gunAttackType == AttackType::NORMAL) {
        StartRoutine(SteadyFire());
        return;
    }
    // Filled before BurstBeat starts, because that routine dereferences it. ONESTEP and KEPPSTEP
    // differ only in this interval.
    burstBeat.emplace(gunAttackType == AttackType::ONESTEP ? middleBurstInterval : heavyBurstInterval,
                      TweenRate::PerFrame);
    StartRoutine(FirstBurst());
    burstBeating = StartRoutine(BurstBeat());
}

// On the move, whatever is in the way.
Routine NormalGunAIB::SteadyFire() {
    // A gun interval of 0.5 comes back as 0.6 and makes a beat of 0.7; the longest beat is 3.1.
    const HeldBeat beat(ShotInterval(*Gun(), slowestSteadyShot) + triggerSlack, TweenRate::PerFrame);
    while (true) {
        co_await beat.Next();
        NORMALAttack();
    }
}

Routine NormalGunAIB::FirstBurst() {
    co_await TimerSeconds(firstBurstDelay);
    ONESTEPAttack();
}

Routine NormalGunAIB::BurstBeat() {
    while (true) {
        co_await burstBeat->Next();
        ONESTEPAttack();
    }
}

void NormalGunAIB::ReloadIfEmpty() {
    if (Gun() && Gun()->BulletClipCount() <= 0) GetRoleAction()->ReloadGun();
}

void NormalGunAIB::NORMALAttack() {
    ReloadIfEmpty();
    Act(Actions::AttackTargetImme);
}

void NormalGunAIB::ONESTEPAttack() {
    // Turning back here leaves the beat running, so a blocked burst is tried again at the next
    // beat.
    if (!Gun() || !SeesTarget()) return;
    ReloadIfEmpty();
    // The beat must not start a second burst during this one. When BurstBeat itself made the call,
    // it is stopping its own routine, and Burst starts a new one at its end.
    StopRoutine(burstBeating);
    Act(Actions::StopFollow);
    StopRoutine(burst);
    // The count is read after the reload. If it is still zero, the burst fires nothing and goes
    // straight to its rest.
    burst = StartRoutine(Burst(ShotInterval(*Gun(), slowestBurstShot), std::max(Gun()->BulletClipCount(), 0)));
}

// It stands for as many shots as the clip holds now, and rests before it walks on.
Routine NormalGunAIB::Burst(float interval, int shots) {
    const TimerBeat beat(interval);
    for (int shot = 0; shot < shots; ++shot) {
        co_await beat.Next();
        Act(Actions::AttackTargetImme);
    }
    co_await HeldSeconds(restAfterBurst);
    // Empty if ONESTEPAttack was called without a burst cycle from Attack; then there is no beat
    // to resume.
    if (burstBeat) burstBeating = StartRoutine(BurstBeat());
    Act(Actions::Follow);
}

void NormalGunAIB::Die() {
    AIBehaviour::Die();
    Act(Actions::HideGun);
}

// The text is taken by value, so that the routine owns it across its waits.
Routine NormalGunAIB::AttackByOneStep(std::string text) {
    constexpr int repeats = 5;
    for (int step = 0; step < repeats; ++step) {
        co_await Seconds(1);
        Log::Info("{}", text);
    }
}
