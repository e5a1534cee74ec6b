/*
 * Runs an enemy around a table of named actions: creation fills the table, the first frame arms
 * the enemy and starts its search, and disabling cancels its delayed calls and tweens. Companion
 * components are fetched on first use and kept, so their getters can be called in any order.
 * Weapons and worn items are given the enemy's property and id before they enter its package.
 * Freezing and thawing form a pair, in which the thaw gives back what the freeze took.
 */
#include "game/AI/AIBehaviour.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routines.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/animation/EmojiMgr.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(AIBehaviour);

namespace {

// A GREAT enemy gains this share of its table row's speed and hearts.
constexpr float greatBonus = 0.5f;
constexpr Color greatTint = Color::FromHex(0xff9090);

constexpr float freezeSeconds = 5;
// The name ties the timer that Freeze starts to the one that Thaw kills, so both must use it.
constexpr const char* freezeCall = "Freeze";

template <class T>
Ref<T> Companion(Ref<T>& cached, Ref<SceneMember> host) {
    // Looks the component up, or adds it, only while the cached Ref is empty.
    if (!cached) cached = GTransformExtensions::GetOrAddComponent<T>(host);
    return cached;
}

}  // namespace

void RoleDropCoinRangeStu::Describe(Fields<RoleDropCoinRangeStu>& fields) {
    fields.Add("minCoin", &RoleDropCoinRangeStu::minCoin).Add("maxCoin", &RoleDropCoinRangeStu::maxCoin);
}

void AIBehaviour::Describe(Fields<AIBehaviour>& fields) {
    fields.Add("attackInterval", &AIBehaviour::attackInterval)
        .Add("lookOverDistance", &AIBehaviour::lookOverDistance)
        .Add("patrolDistance", &AIBehaviour::patrolDistance)
        .Add("hasGun", &AIBehaviour::hasGun)
        .Add("isPatrol", &AIBehaviour::isPatrol)
        .Add("dropProWhenDead", &AIBehaviour::dropProWhenDead)
        .Add("dropCoinWhenDead", &AIBehaviour::dropCoinWhenDead)
        .Add("dropCoinRange", &AIBehaviour::dropCoinRange)
        .Add("deathClip", &AIBehaviour::deathClip);
}

Ref<RoleAction> AIBehaviour::GetRoleAction() {
    // Unlike the companions, a missing body is not added, and callers such as GetRoleState use the
    // result untested, so the enemy must come with one.
    if (!roleAction) roleAction = GetComponent<RoleAction>();
    return roleAction;
}

Ref<GMotionCom> AIBehaviour::MotionCom() {
    return Companion(motionCom, this);
}

Ref<GBehaviourTree> AIBehaviour::BehaviourTree() {
    return Companion(behaviourTree, this);
}

Ref<GTweenCom> AIBehaviour::TweenCom() {
    return Companion(tweenCom, this);
}

Ref<EnemyRoleProperty> AIBehaviour::AIProperty() {
    return Companion(property, this);
}

Ref<EnemyRolePackage> AIBehaviour::AIRolePackage() {
    return Companion(rolePackage, this);
}

Ref<Collider> AIBehaviour::HitCol2D() {
    // Any kind of Collider will do; a BoxCollider is added only where there is none.
    return GTransformExtensions::GetOrAddComponent<Collider, BoxCollider>(this);
}

void AIBehaviour::OnCreate() {
    // Taken before anything can move the enemy, since patrols centre on this point.
    oriWorldPosition = Position();
    ScriptInit();
    BehaviourTreeInit();
    MessageRegister();
    MotionCom()->SetRoleTransform(GetTransform());
    MotionCom()->SetMoveCallBack([self = Ref(this)](Vector3 dir) {
        if (self) self->FollowMoveCall(dir);
    });
}

void AIBehaviour::ScriptInit() {
    GetRoleAction();
    emojiPos = GetTransform()->Find("emojiPos");
}

void AIBehaviour::BehaviourTreeInit() {
    const Ref<GBehaviourTree> tree = BehaviourTree();
    // The lambdas call virtual methods, so a kind that overrides Attack or Follow is reached
    // without registering the action again.
    tree->SetBavAction(Actions::FindEnemy, [this] { FindEnemy(); });
    tree->SetBavAction(Actions::Follow, [this] { Follow(); });
    tree->SetBavAction(Actions::StopFollow, [this] { StopFollow(); });
    tree->SetBavAction(Actions::FindProthesis, [this] { FindProthesis(); });
    tree->SetBavAction(Actions::Attack, [this] { Attack(); });
    tree->SetBavAction(Actions::AttackTarget, [this] { AttackTarget(); });
    tree->SetBavAction(Actions::AttackTargetImme, [this] { AttackTargetImme(); });
    tree->SetBavAction(Actions::PatrolAround, [this] { PatrolAround(); });
}

void AIBehaviour::MessageRegister() {
    GTransformExtensions::RegisterMsg(this, Msg::EnemyFollowFinish, &AIBehaviour::OnFollowFinish);
}

void AIBehaviour::OnFirstFrame() {
    // One that was killed as it appeared has nothing left to start.
    if (GetRoleState() == RoleState::DEAD) return;
    // Equipment comes before the search, because a found target leads straight to AttackTarget,
    // which needs the weapon in place.
    SetupEquip();
    StartAction();
    PositionZUpdate();
}

void AIBehaviour::StartAction() {
    if (lookOverDistance > 0) Act(Actions::FindEnemy);
}

void AIBehaviour::OnFrame() {
    EveryFrameUpdate();
    if (Alive()) PositionZUpdate();
}

void AIBehaviour::CancelDelayedCalls() {
    // GetComponent rather than TweenCom(), which would add the component to an enemy that is just
    // being switched off.
    if (const auto calls = GetComponent<GTweenCom>()) calls->CancelAllDelayedCall();
    Tweens::KillTarget(GetTransform());
}

void AIBehaviour::SetupEquip() {
    // Each weapon becomes the current one in turn, so with several the last one found stays in
    // hand.
    for (const Ref<GWeaponBase> weapon : GetComponents<GWeaponBase>()) {
        OwnWeapon(weapon);
        weapon->bulBarrierSound = false;
    }
    Util::ProsthesisListAction(AIRolePackage()->Prosthesis(), [this](Ref<GProsthesisAbs> pro) { GainProthesis(pro); });
    // Comes last, and raises the numbers by a share of the table row rather than of their current
    // values.
    if (AIProperty()->PowerType() == RolePowerType::GREAT) BecomeGreat();
}

void AIBehaviour::OwnWeapon(Ref<GWeaponBase> weapon) {
    weapon->SetOwner(AIProperty());
    weapon->SetRoleActionListen(this);
    weapon->SetGoodsDepID(GetRoleID());
    AIRolePackage()->AddWeapon(weapon);
    AIRolePackage()->SetCurrentHandGun(weapon);
}

void AIBehaviour::BecomeGreat() {
    RoleProperty& numbers = *AIProperty();
    const auto* record = GAssetMgr::GetEnemyRoleEntityInfo(numbers.RoleName());
    // Without a table row the enemy keeps its plain numbers and its colour.
    if (!record) return;
    // With a row speed of 10, a current speed of 12 becomes 12 + 0.5 * 10 = 17.
    numbers.SetMoveSpeed(numbers.MoveSpeed() + greatBonus * record->moveSpeed);
    numbers.SetHeartMax(numbers.HeartMax() + greatBonus * record->heartNumMax);
    // Refills the hearts to the raised maximum; otherwise the enemy would start with its old
    // count.
    numbers.SetHeart(numbers.HeartMax());
    ChangeRoleColor(greatTint);
}

void AIBehaviour::GainProthesis(Ref<GProsthesisAbs> pro) {
    // An empty entry in the list of items is skipped.
    if (!pro) return;
    pro->SetRoleProperty(AIProperty());
    pro->SetRolePackage(AIRolePackage());
    pro->SetGoodsDepID(GetRoleID());
    pro->SetVisible(false);
    AIRolePackage()->EquipPro(pro);
}

void AIBehaviour::GetWeapon() {
    // A role that already has a gun and one without a row of chances both leave here.
    const auto* chances = hasGun ? nullptr : GAssetMgr::GetRoleGunProbItem(AIProperty()->RoleName());
    if (!chances) return;
    const int roll = Random::Int(0, 100);
    // Both ends of a range count, and the first match wins: with ranges 0 to 30 and 31 to 60, a
    // roll of 30 draws the first gun. A roll outside every range draws none.
    const auto drawn =
        std::ranges::find_if(chances->guns, [roll](const auto& gun) { return gun.min <= roll && roll <= gun.max; });
    if (drawn == chances->guns.end()) return;

    const auto* asset = GAssetMgr::GetGunAssetData(drawn->gunNameID);
    Log::Info("{},{}", asset ? asset->prefabPath : "", drawn->gunNameID);
    const Ref<SceneObject> gun = asset ? Templates::Spawn(asset->prefabPath) : nullptr;
    if (!gun) {
        Log::Error("{} cannot make the gun {}", Path(), drawn->gunNameID);
        return;
    }
    GetRoleAction()->SetWeapon(gun->GetComponent<GWeaponBase>());
    // Set only once a gun was made, so a failed spawn leaves a later call free to draw again.
    hasGun = true;
}

Ref<Transform> AIBehaviour::GetAttackTarget() {
    return attackTarget ? attackTarget->GetTransform() : nullptr;
}

void AIBehaviour::ChangeEntitySpeed(float value) {
    // The value is added, not set: -0.3 turns a rate of 1 into 0.7, and passing 0.3 later undoes
    // it.
    AIProperty()->SetMoveSpeedRate(AIProperty()->MoveSpeedRate() + value);
    GetRoleAction()->FrameAnimaController()->ChangeCurrentAnimaSpeedRate(value);
}

void AIBehaviour::ChangeRoleColor(Color color) {
    const Ref<Transform> child = GetTransform()->Find("renderer");
    if (const auto sprite = child ? child->GetComponent<SpriteRenderer>() : nullptr) sprite->SetColor(color);
}

void AIBehaviour::Freeze() {
    // The test of life comes first, so a dead enemy is never marked as frozen; the exchange then
    // sets the mark and detects a second freeze in one step.
    if (!Alive() || std::exchange(frozen, true)) return;
    GetRoleAction()->AnimationPause();
    TweenCom()->PauseAllDelayedCall();
    Routines::Hold(GetTransform(), true);
    frozenSpeedRate = AIProperty()->MoveSpeedRate();
    // Subtracts the rate instead of storing 0, so that changes made meanwhile survive: 1.5 drops
    // to 0, a gain of 0.2 makes it 0.2, and the thaw adds 1.5 for 1.7.
    AIProperty()->SetMoveSpeedRate(AIProperty()->MoveSpeedRate() - frozenSpeedRate);
    movedBeforeFreeze = MotionCom()->CanMove();
    MotionCom()->SetCanMove(false);
    GTransformExtensions::DelayedCallName(this, freezeCall, freezeSeconds, [this] { Thaw(); });
}

void AIBehaviour::Thaw() {
    // Called by the timer and by OnDisable, so a call without a freeze must do nothing.
    if (!std::exchange(frozen, false)) return;
    // When OnDisable thaws early, the old timer must go, or it would cut a later freeze short.
    GTransformExtensions::KillTweenName(this, freezeCall);
    Routines::Hold(GetTransform(), false);
    AIProperty()->SetMoveSpeedRate(AIProperty()->MoveSpeedRate() + frozenSpeedRate);
    // An enemy that could not move before the freeze is not set walking by its end.
    if (movedBeforeFreeze) MotionCom()->SetCanMove(true);
    TweenCom()->ResumeAllDelayedCall();
    GetRoleAction()->AnimationPlay();
}

Vector3 AIBehaviour::GetShootPos(std::string_view childName) {
    const Ref<Transform> child = childName.empty() ? nullptr : GetTransform()->Find(childName);
    return child ? child->Position() : Position();
}

Ref<SceneObject> AIBehaviour::CreateChildEntity(std::string_view path) {
    return ObjPool::Dequeue(path);
}

void AIBehaviour::ShowEmoji(std::string_view type, AnimaCall callback) {
    // Without an emojiPos child nothing is shown and the callback is dropped, so no essential step
    // may wait on it.
    if (emojiPos) EmojiMgr::ShowEmoji(type, GetTransform(), 1, std::move(callback));
}

void AIBehaviour::PositionZUpdate() {
    const Vector3 placed = Util::WorldPosTranslateZ(Position());
    // Writes the position only when the depth rule changes it, which spares an enemy at rest a
    // write each frame.
    if (placed != Position()) GetTransform()->SetPosition(placed);
}
