/*
 * Runs a bug from hatching to fading. BeFoundTarget sets it up for its side, launches it at a
 * random angle and looks for a target. While it flies, the base's OnFrame tests for touches; the
 * first role touched turns on bitting, and from then on Cling holds the bug to that role and times
 * the bite. A wall, a hit, the end of its life or the loss of the role it clings to leads to Die.
 */
#include "game/roles/minions/BugRoleEntity.h"

#include "game/core/Core.h"
#include "game/roles/motion/GMoveMotionCom.h"

REGISTER_COMPONENT(BugRoleEntity);

// How the bugs of one side differ from the other's.
struct BugRoleEntity::Breed {
    const char* attackTag;
    bool shootable;
    float slowest, fastest;
    float shortestLife, longestLife;
    const char* clip;
};

namespace {

constexpr int lowestLaunchAngle = 30, highestLaunchAngle = 149;
constexpr float sightRadius = 1;
constexpr float biteInterval = 1;
constexpr int bitesPerLife = 1;
constexpr float enemyBiteDamage = 0.5f, playerBiteDamage = 1;
constexpr const char* biteSound = "bugFlyBorn1";
constexpr float biteVolume = 2, biteSoundSpacing = 0.2f;
constexpr float fadeSeconds = 0.5f;

}  // namespace

void BugRoleEntity::BeFoundTarget() {
    static constexpr Breed breeds[] = {{ConstDefine::EnemyTag, false, 9, 11, 3, 5, "PLAYER-IDLE"},
                                       {ConstDefine::PlayerTag, true, 6, 9, 2, 6, "ENEMY-IDLE"}};
    for (const Breed& breed : breeds) {
        // Has to run before the base's BeFoundTarget, which reads addSmallRole to decide whether
        // bullets can find the bug.
        if (attackTag == breed.attackTag) Hatch(breed);
    }
    SmallRoleEntity::BeFoundTarget();
    bitting = false;
    // A full interval, so the first bite falls in the first frame of clinging.
    mTime = biteInterval;

    MotionCom()->SetWorldPosition(GetTransform()->Position());
    MotionCom()->GotoDirection(Vector3(Util::GetPosByAngle(Random::Int(lowestLaunchAngle, highestLaunchAngle)), 0));
    SeekTarget();
}

void BugRoleEntity::Hatch(const Breed& breed) {
    addSmallRole = breed.shootable;
    bitCount = 1;
    // Die fades the picture out, so a reused bug has to be made opaque again.
    MRender()->SetColor(Color::White());
    // Needs a GMoveMotionCom as the motion component of the object.
    MotionCom().As<GMoveMotionCom>()->moveTargetSpeed = Random::Float(breed.slowest, breed.fastest);
    GBehaviourExtension::TimeCorCall(this, Random::Float(breed.shortestLife, breed.longestLife), [this] { Die(); });
    FrameAnimaController()->PlayFrameAnimaByType(breed.clip);
}

void BugRoleEntity::OnFrame() {
    SmallRoleEntity::OnFrame();
    // The base can have killed the bug on a wall in this very frame.
    if (!alive) return;
    SetRenderScaleX(MotionCom()->MoveDirection().x > 0 ? 1 : -1);
    if (bitting) {
        Cling();
    } else if (!HasLiveTarget()) {
        SeekTarget();
    }
}

void BugRoleEntity::SeekTarget() {
    const Ref<SceneObject> nearest = FindNearestEnemyByCol(attackTag, GetTransform()->Position(), sightRadius);
    targetEnemy = nearest ? nearest->GetComponent<RoleProperty>() : nullptr;
    // Only the nearest collider is considered: if its role cannot be targeted, the bug flies on
    // without a target and looks again in the next frame.
    if (!HasLiveTarget()) targetEnemy = nullptr;
    MotionCom()->SetFollowTarget(targetEnemy ? targetEnemy->GetTransform() : nullptr);
}

void BugRoleEntity::TouchTargetAttack(Ref<Transform> target) {
    const Ref<RoleProperty> role = target->GetComponent<RoleProperty>();
    if (!role) return;
    // Stops the touch tests of the base, or each frame would start the clinging anew. Walls no
    // longer count either.
    hitAnalyze = false;
    bitting = true;
    targetEnemy = role;
    MotionCom()->StopFollow();
    // Kept as an offset: a bug at (3, 2) that touches a target at (2.5, 1) keeps (0.5, 1).
    bitPos = Util::SetPosZ(GetTransform()->Position() - target->Position(), 0);
}

void BugRoleEntity::Cling() {
    mTime += ConstDefine::GetDeltaTime();
    if (!HasLiveTarget()) return Die();
    GetTransform()->SetPosition(Util::SetPosZ(targetEnemy->RoleWorldPos() + bitPos, ConstDefine::upperBulletZValue));

    if (mTime < biteInterval) return;
    mTime = 0;
    // bitCount starts at 1, so the first pass bites and raises it to 2. The next pass, a second
    // later, finds 2 above 1 and the bug dies.
    if (bitCount <= bitesPerLife) {
        Bite();
    } else {
        Die();
    }
}

void BugRoleEntity::Bite() {
    // Counted first, so a victim that cannot be hit still uses up the bite.
    ++bitCount;
    const Ref<IRoleActionListen> victim = targetEnemy->GetComponent<IRoleActionListen>();
    if (!victim) return;
    AudioMgr::PlayOneShoot(biteSound, biteVolume, biteSound, biteSoundSpacing);
    if (const Ref<RoleProperty> property = victim->GetRoleProperty()) {
        HitBySide(victim, property->RoleType(), enemyBiteDamage, playerBiteDamage);
    }
}

void BugRoleEntity::Die() {
    // The life timer can call this on a bug that is already dying, which must not start a second
    // fade. The base clears alive, so it is called last.
    if (alive) {
        FrameAnimaController()->Pause();
        MRender()->TweenFade(0, fadeSeconds).SetTarget(GetTransform()).OnComplete([this] { Recycle(); });
    }
    SmallRoleEntity::Die();
}
