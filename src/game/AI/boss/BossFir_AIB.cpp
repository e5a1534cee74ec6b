/*
 * Runs a boss through a loop of attacks and side steps. The stages hand over through the behaviour
 * table: each attack routine waits for its clip to end and asks for a walk, and a walk that has no
 * steps left asks for an attack. canMove and moveStepCount carry the walk from frame to frame and
 * from step to step. airborne guards the jump: while it is set, no other attack may start and no
 * hit does damage.
 */
#include "game/AI/boss/BossFir_AIB.h"

#include "game/AI/boss/FirBossAction.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(BossFir_AIB);

namespace {

constexpr float angryBelowShare = 0.6f;
constexpr float firstAttackDelay = 1;
constexpr float clearance = 1;  // It jumps away from a wall that is nearer, and lands no nearer to one.
constexpr float sideStepDistance = 5;

// Of a roll from 1 to 100; what lies between gives Skill2.
constexpr int skill1UpTo = 29, jumpFrom = 70;
constexpr int mostSteps = 5, mostStepsAngry = 3;

constexpr int gasFrame = 8, liftOffFrame = 10, touchDownFrame = 8, impactFrame = 6;
constexpr float gasVolume = 0.6f;
constexpr float jumpHeight = 10;
constexpr float riseSeconds = 1, hiddenSeconds = 2, markedSeconds = 3, fallSeconds = 0.4f;
constexpr float landingRange = 3;  // From the target.
constexpr float fallingZ = -1;

constexpr Vector3 shadowOffset{0, 0.08f, ConstDefine::shadowLocalZValue};
constexpr float shadowShrinkSeconds = 0.6f;
constexpr float markScale = 2, shadowScale = 5;

constexpr int spiralSoundFrame = 12, spiralFrame = 13, spiralLoopEnd = 28, spiralSilenceFrame = 29;
constexpr int spirals = 5, spiralsAngry = 10;
constexpr const char* spiralSource = "boss1Skill2";
constexpr float spiralVolume = 0.7f, spiralFadeSeconds = 0.2f;

constexpr int slamFrame = 16;
constexpr int slamsCalm = 1, slamsAngry = 3;

// Disabling and death call this as well as the fade, since either can come before the clip reaches
// the frame that fades the sound.
void StopSpiralSound() {
    AudioMgr::StopAudioByID(spiralSource);
}

}  // namespace

void BossFir_AIB::Describe(Fields<BossFir_AIB>& fields) {
    fields.Inherit<AIBehaviour>()
        .Add("shadowTran", &BossFir_AIB::shadowTran)
        .Add("shootCenter", &BossFir_AIB::shootCenter)
        .Add("skill1ShootPosUp", &BossFir_AIB::skill1ShootPosUp)
        .Add("skill1ShootPosDown", &BossFir_AIB::skill1ShootPosDown);
}

void BossFir_AIB::OnCreate() {
    // Fetched before the base sets itself up, because BehaviourTreeInit reads it.
    firBossAction = GetRoleAction().As<FirBossAction>();
    AIBehaviour::OnCreate();
}

void BossFir_AIB::BehaviourTreeInit() {
    AIBehaviour::BehaviourTreeInit();
    const Ref<GBehaviourTree> tree = BehaviourTree();
    tree->SetBavAction(Actions::JumpAttack, [this] { StartAttack(JumpAttack()); });
    tree->SetBavAction(Actions::Skill2, [this] { StartAttack(Skill2()); });
    tree->SetBavAction(Actions::Skill1, [this] { StartAttack(Skill1()); });
    tree->SetBavAction(Actions::AttackAction, [this](int mode) { AttackAction(mode); });
    tree->SetBavAction(Actions::Move, [this](int steps) { Move(steps); });
    // The one place that asks for walkOn: the end of each walk clip leads to the next step or,
    // after the last, to an attack.
    if (firBossAction) firBossAction->SetWalkAnimaFinish([this] { Continue(walkOn); });
}

void BossFir_AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    Msg::BossAppear.Send();
}

void BossFir_AIB::OnDisable() {
    AIBehaviour::OnDisable();
    StopSpiralSound();
}

bool BossFir_AIB::IsAngry() {
    // Strictly below: with a full heart of 100, the boss is calm at 60 and angry at 59.
    return AIProperty()->Heart() / AIProperty()->HeartMax() < angryBelowShare;
}

// ---- The cycle

// Found twice, it rolls twice; the second attack ends the first.
void BossFir_AIB::BeFoundTarget() {
    if (!Alive()) return;
    AIProperty()->SetMoveSpeed(0);
    StartRoutine(FirstAttack());
}

Routine BossFir_AIB::FirstAttack() {
    co_await TimerSeconds(firstAttackDelay, true);
    Continue(rollAttack);
}

void BossFir_AIB::Continue(AttackMode mode) {
    BehaviourTree()->Action(Actions::AttackAction, static_cast<int>(mode));
}

void BossFir_AIB::AttackAction(int mode) {
    // A wall within reach overrides every mode, even the next step of a walk, whose remaining
    // steps are dropped. The jump then takes the boss away from it.
    if (ColliderCalUtil::IsBarrierInCircleCol(AIProperty()->RoleCenterPos(), clearance)) {
        canMove = false;
        moveStepCount = 0;
        Act(Actions::JumpAttack);
    } else if (mode == walkOn) {
        BehaviourTree()->Action(Actions::Move, moveStepCount);
    } else if (mode == rollAttack) {
        // Otherwise EveryFrameUpdate would go on walking the boss during the attack.
        canMove = false;
        const int roll = Util::GetRoll100Percent();
        // 1 to 29 gives Skill1, 30 to 69 Skill2 and 70 to 100 the jump: 29, 40 and 31 in a
        // hundred.
        Act(roll <= skill1UpTo ? Actions::Skill1 : roll >= jumpFrom ? Actions::JumpAttack : Actions::Skill2);
    } else if (mode == rollWalk) {
        const int steps = Random::Int(1, IsAngry() ? mostStepsAngry : mostSteps);
        // The sign is the direction, with even odds: 3 walks three steps to the right, -3 three to
        // the left.
        moveStepCount = Util::Roll100Percent(50) ? steps : -steps;
        BehaviourTree()->Action(Actions::Move, moveStepCount);
    }
}

// Begins one step, or ends the walk at 0. From 2, the boss walks right and moveStepCount drops to
// 1; the clip's end calls Move(1), which leaves 0; the next end calls Move(0), which rolls an
// attack.
void BossFir_AIB::Move(int steps) {
    canMove = steps != 0;
    if (!canMove) {
        moveStepCount = 0;
        Continue(rollAttack);
        return;
    }
    const int side = steps > 0 ? 1 : -1;
    moveDir = {side, 0, 0};
    // Counted off as the step begins, so the member holds what is left after it, and walkOn can
    // pass it on as it stands.
    moveStepCount -= side;

    RoleAction& body = *GetRoleAction();
    body.m_Dir = side > 0 ? ConstDefine::DIR_R : ConstDefine::DIR_L;
    body.m_RoleState = RoleState::WALK;
    body.SetCurrentAnimaType("");  // So that the walk clip starts afresh.

    // An attack's routine hands over after this frame's update has run: the walk still starts in this frame, as it
    // does when the end of a step's clip begins the next.
    if (updatedFrame == Clock::Frame()) {
        WalkStep();
        PositionZUpdate();
    }
}

void BossFir_AIB::EveryFrameUpdate() {
    // Lets Move tell whether this frame's update has gone by. If it has not, the update below
    // takes the first step itself, and a second one from Move would double it.
    updatedFrame = Clock::Frame();
    if (canMove) WalkStep();
}

void BossFir_AIB::WalkStep() {
    FollowMoveCall(moveDir);
    GetRoleAction()->AnimationUpdate();
}

void BossFir_AIB::FollowMoveCall(Vector3 dir) {
    // Uses MoveSpeed alone, without the patrol speed and MoveSpeedRate that the base works in.
    const Vector3 step = dir * speedUnit * AIProperty()->MoveSpeed() * ConstDefine::GetDeltaTime();
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(Position() + step));
}

void BossFir_AIB::Follow() {
    AIProperty()->SetMoveSpeed(0);
    GetRoleAction()->m_RoleState = RoleState::WALK;
    // Leads to the left of where the boss stands, whichever side the target is on.
    GotoPosition(Position() - Vector3(sideStepDistance, 0, 0));
}

// Cut short in the air, the jump would leave the boss up there out of reach, with no collider, and its room shut.
void BossFir_AIB::StartAttack(Routine routine) {
    // The new attack is dropped, not kept for later; the jump under way asks for the walk itself
    // when it has landed.
    if (airborne) return;
    StopRoutine(attack);
    attack = StartRoutine(std::move(routine));
}

// ---- The jump

Routine BossFir_AIB::JumpAttack() {
    RoleAction& body = *GetRoleAction();
    const ClipWatch crouch = PlayClipOnce(body, "ATTACK", gasFrame);
    co_await crouch.Frame();
    AudioMgr::PlayOneShoot("boss1_jumpUpGas", gasVolume);
    co_await crouch.End();

    // Kept before the rise, as the landing place to fall back on.
    const Vector3 takeOff = Position();
    // From here until touchdown the jump cannot be replaced. During the crouch above, the boss can
    // still be hurt and another attack can still take over.
    SetAirborne(true);
    const ClipWatch jump = PlayClipOnce(body, "JUMP", liftOffFrame);
    co_await jump.Frame();
    Rise();
    co_await jump.End();
    // Held by the pause, so that the boss cannot come down while the player looks at a menu.
    co_await HeldSeconds(hiddenSeconds, TweenRate::PerFrame);

    // Chosen after the time out of sight, so it goes by where the target is now. The point then
    // stays fixed for the 3 marked seconds, which lets the target walk out from under it.
    const Vector3 point = LandingPoint(takeOff);
    GetTransform()->SetPosition({point.x, point.y + jumpHeight, fallingZ});
    ShadowDownAnima(point, markedSeconds);
    // Has the same delay and length as the growth of the shadow, so the shadow reaches full size
    // as the boss touches down. Change one and the other must follow.
    const Tween fall = Tweens::Move(GetTransform(), point, fallSeconds).SetDelay(markedSeconds).Unscaled();
    co_await TweenEnd(fall);

    // Must come before the Continue below: near a wall that asks for another jump, which
    // StartAttack refuses while the boss is airborne.
    SetAirborne(false);
    ShadowReset();
    const ClipWatch landing = PlayClipByParam(*body.FrameAnimaController(), "JUMP",
                                              {.count = 1,
                                               .frameCall = [this](int frame) { LandingFrame(frame); },
                                               .pointer = -1,
                                               .startFrameIndex = touchDownFrame});
    co_await landing.End();
    Continue(rollWalk);
}

void BossFir_AIB::Rise() {
    AudioMgr::PlayOneShoot("boss1_jumpUp");
    Tweens::MoveY(GetTransform(), Position().y + jumpHeight, riseSeconds).Unscaled();
    ShadowUpAnima();
}

// Beside the target; where it rose, when no cell there will do.
Vector3 BossFir_AIB::LandingPoint(Vector3 takeOff) {
    Vector3 point{};
    const bool found = attackTarget &&
                       ColliderCalUtil::FindAttackPos(point, attackTarget->RoleCenterPos(), landingRange, 0, clearance);
    return found ? point : takeOff;
}

void BossFir_AIB::SetAirborne(bool up) {
    airborne = up;
    AIProperty()->SetGodMode(airborne);
    HitCol2D()->SetEnabled(!airborne);
    canBeHurt = !airborne;  // A fire that clings to the boss needs no collider.
}

void BossFir_AIB::LandingFrame(int frame) {
    if (frame != impactFrame) return;
    AudioMgr::PlayOneShoot("boss1_jump");
    Cast(IsAngry() ? "jumpShoot_Angry" : "jumpShoot_Normal", shootCenter);
    PositionZUpdate();
}

void BossFir_AIB::ShadowUpAnima() {
    if (!shadowTran) return;
    // Left under the boss, the shadow would rise with it.
    shadowTran->SetParent(GetTransform()->Parent());
    Tweens::Scale(shadowTran, Vector3(0), shadowShrinkSeconds).Unscaled();
}

void BossFir_AIB::ShadowDownAnima(Vector3 point, float delay) {
    if (!shadowTran) return;
    shadowTran->SetPosition(Util::SetPosZ(point, 0) + shadowOffset);
    shadowTran->SetLocalScale(Vector3(markScale));
    Tweens::Scale(shadowTran, Vector3(shadowScale), fallSeconds).SetDelay(delay).Unscaled();
}

void BossFir_AIB::ShadowReset() {
    if (!shadowTran) return;
    // Killed first, so that no earlier scaling goes on after the shadow is back. Die also comes
    // through here, perhaps in the middle of one.
    Tweens::KillTarget(shadowTran);
    shadowTran->SetParent(GetTransform(), Keep::Local);
    shadowTran->SetLocalPosition(shadowOffset);
}

// ---- The volleys

// The middle of the clip loops, with a spiral each time round; angry, it loops twice as often.
Routine BossFir_AIB::Skill2() {
    const ClipWatch spiral = PlayClipByParam(*GetRoleAction()->FrameAnimaController(), "SKILL-1",
                                             {.frameMin = spiralFrame,
                                              .frameMax = spiralLoopEnd,
                                              .roundCount = IsAngry() ? spiralsAngry : spirals,
                                              .frameCall = [this](int frame) { SpiralFrame(frame); }});
    co_await spiral.End();
    Continue(rollWalk);
}

// Frames 12 and 29 lie just outside the loop from 13 to 28, so the sound starts once and fades
// once, while the spiral on frame 13 is cast in every round: 5 times, or 10 when angry.
void BossFir_AIB::SpiralFrame(int frame) {
    if (frame == spiralSoundFrame) AudioMgr::PlayAudioByID(spiralSource, "boss1_skill2-shoot1", spiralVolume, true);
    if (frame == spiralFrame) Cast("skill2", shootCenter);
    if (frame == spiralSilenceFrame) AudioMgr::FadeAudioByID(spiralSource, spiralFadeSeconds, 0, StopSpiralSound);
}

// Angry, it slams three times over.
Routine BossFir_AIB::Skill1() {
    const ClipWatch slams = PlayClipByParam(
        *GetRoleAction()->FrameAnimaController(), "SKILL-2",
        {.count = IsAngry() ? slamsAngry : slamsCalm, .frameCall = [this](int frame) { SlamFrame(frame); }});
    co_await slams.End();
    Continue(rollWalk);
}

void BossFir_AIB::SlamFrame(int frame) {
    if (frame != slamFrame) return;
    AudioMgr::PlayOneShoot("boss1_skill1");
    Cast("skill1Up", skill1ShootPosUp);
    Cast("skill1Down", skill1ShootPosDown);
}

void BossFir_AIB::Cast(const std::string& pattern, Ref<Transform> muzzle) {
    // Without a muzzle the pattern starts from the boss itself, and without a target it is cast
    // with none. The tag is always the player's, whatever targetTagStr holds.
    const Vector3 start = muzzle ? muzzle->Position() : Position();
    const Ref<Transform> target = attackTarget ? attackTarget->GetTransform() : nullptr;
    GetRoleAction()->AttackTargetBySelfCast(ConstDefine::PlayerTag, start, target, pattern);
}

// ---- Damage and death

void BossFir_AIB::DamageHeart(float damage, Ref<GameEntityBase> attackEntity, BulletDamageType type) {
    AIBehaviour::DamageHeart(damage, attackEntity, type);
    // Sent after the base has taken the damage off, so that it carries the new heart.
    Msg::BossHitted.Send(AIProperty()->Heart(), AIProperty()->HeartMax());
}

void BossFir_AIB::Die() {
    canMove = false;
    ShadowReset();
    AIBehaviour::Die();
    // Comes after the base's Die, which has by then stopped the attack routine.
    StopSpiralSound();
    Msg::BossDie.Send(1);
}
