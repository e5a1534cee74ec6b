#include "game/AI/robots/Robot_1AIB.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/weapon/robots/Robot1SelfWeapon.h"

REGISTER_COMPONENT(Robot_1AIB);

namespace {

constexpr float firstRiseMin = 1, firstRiseMax = 3;  // Seconds after it is told of its target.
constexpr float sunkMin = 1, sunkMax = 4;            // Seconds between a burst and the next rise.
constexpr float riseNear = 0.5f, riseFar = 2;        // From the target.
constexpr int upFrame = 6;                           // Of "UP": it can be hurt from here...
constexpr int sinkFrame = 14;                        // ...until here of "DOWN".
constexpr int fireFrame = 1;                         // Of its attack clip.
constexpr float sunkZ = 0.5f, wreckZ = 0.99f;
constexpr float alertedLookOverDistance = 10;
constexpr float itemSearchRadius = 3;

constexpr const char* down = "DOWN";
constexpr int downLastFrame = sinkFrame;

}  // namespace

Robot1SelfWeapon& Robot_1AIB::Weapon() {
    return *GetComponent<Robot1SelfWeapon>();
}

// Pooled or new, it starts sunk in its open hatch, as "DOWN" leaves it, and not playing.
void Robot_1AIB::OnEnable() {
    AIBehaviour::OnEnable();
    isAttacked = false;
    proPos = {0, 0, noSpot};
    const Ref<GFrameAnimaController> clips = GetRoleAction()->FrameAnimaController();
    clips->ChangeSpriteAndPlayInIndex(down, downLastFrame);
    clips->Pause();
    clips->SetPlayingType(down);
}

// Before the first frame too: it reaches the gun itself, which joins the package only then.
void Robot_1AIB::SetAngerLevel(AngerLevel level) {
    AIBehaviour::SetAngerLevel(level);
    const int shots = level == AngerLevel::LOW ? 1 : level == AngerLevel::MIDDLE ? 2 : 3;
    Weapon().SetBulletClipLimit(shots);
    Weapon().SetBulletClipCount(shots);
}

void Robot_1AIB::SetUp(bool up) {
    canBeHurt = up;
    HitCol2D()->SetEnabled(up);
    AIProperty()->SetVisible(up);
}

void Robot_1AIB::BeFoundTarget() {
    SetUp(false);
    StartRoutine(AttackLater(Random::Float(firstRiseMin, firstRiseMax)));
}

Routine Robot_1AIB::AttackLater(float seconds) {
    co_await GameSeconds(seconds);
    AttackTarget();
}

void Robot_1AIB::AttackTarget() {
    if (!Alive()) return;
    StopRoutine(attack);
    attack = StartRoutine(Attack(std::exchange(isAttacked, true)));
}

// Rise, fire, sink, wait; again and again, each time somewhere else.
Routine Robot_1AIB::Attack(bool relocated) {
    if (relocated) {
        co_await Child(RiseElsewhere());
    } else {
        co_await Child(FirstRise());
    }
    while (true) {
        co_await Child(Burst());
        co_await GameSeconds(Random::Float(sunkMin, sunkMax));
        co_await Child(RiseElsewhere());
    }
}

// The first rise is from where it stands, and lets a clip that plays run out first.
Routine Robot_1AIB::FirstRise() {
    RoleAction& body = *GetRoleAction();
    const std::string clip = body.GetAnimatingName();
    const bool playing = body.AnimationIsPlaying();
    if (clip == down) {
        if (playing) {
            const ClipWatch running = TakeOverClip(body);
            co_await running.End();
        }
        co_await Child(Rise(false));
    } else if ((clip == "UP" || clip == "HIT") && playing) {
        const ClipWatch running = TakeOverClip(body);
        co_await running.End();
    }
}

Routine Robot_1AIB::RiseElsewhere() {
    MoveToNextSpot();
    co_await ClipEnd(*GetRoleAction(), "SHOW-UP");
    Msg::RoleAppear.Send(AIProperty());
    co_await Child(Rise(true));
}

// On the item that it has marked; else on a free cell near the target; and where it is when there is none.
void Robot_1AIB::MoveToNextSpot() {
    Vector3 spot = Position();
    if (proPos.z != noSpot) {
        spot = proPos;
        proPos = {0, 0, noSpot};
    } else if (attackTarget) {
        const auto cells =
            Util::GetNoBarrierListPositionCircleByAStar(attackTarget->RoleCenterPos(), riseFar, riseNear);
        if (!cells.empty()) spot = Random::Pick(cells);
    }
    GetTransform()->SetPosition(Util::WorldPosTranslateZ({Vector2(spot), 0}));
}

Routine Robot_1AIB::Rise(bool comeUp) {
    const ClipWatch up = PlayClipOnce(*GetRoleAction(), "UP", upFrame);
    co_await up.Frame();
    AudioMgr::PlayOneShoot("Robot-1-Appear", 1);
    if (comeUp) {
        SetUp(true);
    } else {
        canBeHurt = true;
    }
    co_await up.End();
}

Routine Robot_1AIB::Burst() {
    RoleAction& body = *GetRoleAction();
    SetUp(true);
    co_await ClipEnd(body, "QIANYAO");

    Robot1SelfWeapon& gun = Weapon();
    gun.ReloadClip();
    co_await Child(Volley(std::max(gun.BulletClipCount(), 1)));
    co_await GameSeconds(gun.shootInterval);

    const ClipWatch sink = PlayClipOnce(body, down, sinkFrame);
    co_await sink.Frame();
    AudioMgr::PlayOneShoot("Robot-1-Disappear", 1);
    canBeHurt = false;
    co_await sink.End();
    co_await ClipEnd(body, "SHOW-DOWN");

    SetUp(false);
    GetTransform()->SetPosition({Vector2(Position()), sunkZ});
    Msg::RoleDisappear.Send(AIProperty());
}

// The first shot at once, then one a shot interval; each from the attack clip of its facing, at its second frame.
Routine Robot_1AIB::Volley(int shots) {
    RoleAction& body = *GetRoleAction();
    for (int shot = 0; shot < shots; ++shot) {
        if (shot > 0) co_await GameSeconds(Weapon().shootInterval);
        if (!attackTarget) continue;
        body.SetDirByPos(attackTarget->RoleCenterPos());
        const auto fire = [this] {
            if (attackTarget)
                GetRoleAction()->AttackTargetBySelfCast(ConstDefine::PlayerTag, attackTarget->RoleCenterPos());
        };
        body.PlayFrameCallAnimationOnceByState(RoleState::ATTACK, fireFrame, fire);
    }
}

void Robot_1AIB::Hitted(HitInfoStu hit) {
    if (!AIProperty()->Visible()) return;
    AIBehaviour::Hitted(hit);
    if (Alive() && GetRoleAction()->GetAnimatingName() == "IDLE") StartRoutine(Flinch());
}

Routine Robot_1AIB::Flinch() {
    co_await ClipEnd(*GetRoleAction(), "HIT");
    lookOverDistance = alertedLookOverDistance;
}

void Robot_1AIB::FindProthesis() {
    for (const Ref<Collider> collider :
         ColliderCalUtil::OverlapCircle(Position(), itemSearchRadius, ConstDefine::GroundItemLayer)) {
        const auto item = collider->GetComponent<GProsthesisAbs>();
        if (!item) continue;
        inProsthesis = item;
        proPos = collider->GetTransform()->Position();
        return;
    }
}

void Robot_1AIB::Die() {
    StopAllRoutines();
    AIBehaviour::Die();
    GetTransform()->SetPosition({Vector2(Position()), wreckZ});
    AudioMgr::PlayOneShoot("Robot-1-Die", 1);
}
