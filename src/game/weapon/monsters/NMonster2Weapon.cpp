/*
 * Runs its attacks as routines that take shots from the weapon base, hold them back and release
 * them together. ShootCast starts RingAttack or Summon by its type, and CruelShootCast starts
 * DeathBurst; both attacks hold shots with `canMove`. CircleAttack hides its shots instead and
 * borrows the wait and the release of NMonster1Weapon. Each routine carries its own list of shots
 * across its waits and tests each one again afterwards. Only RingAttack also enters its shots in
 * the shared `bullets`, which is what CloseWeapon ends.
 */
#include "game/weapon/monsters/NMonster2Weapon.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/roles/motion/GMotionCom.h"
#include "game/weapon/GButtleAttackUtil.h"
#include "game/weapon/monsters/NMonster1Weapon.h"

REGISTER_COMPONENT(NMonster2Weapon);

namespace {

struct WalkerRing {
    float at;  // Seconds after the attack began.
    float radius;
    float firstAngle;
};
// The rows must stay in order of time, as RingAttack waits for the difference between one and the
// next, and treats the last row apart. The second and fourth rings are turned by 8 degrees against
// the others.
constexpr WalkerRing walkerRings[] = {{0, 0.8f, 0}, {0.2f, 0.7f, 8}, {0.4f, 0.6f, 0}, {0.6f, 0.5f, 8}, {0.8f, 0.4f, 0}};
constexpr float ringsLetGo = 1.35f;

constexpr int burstShots = 100;
constexpr float burstSpacing = 0.01f;
constexpr float burstHold = 2;
constexpr float burstNearest = 0.25f, burstFurthest = 0.4f;
// A burst bullet gains burstGain × (10 d)², d being its squared distance from the middle.
constexpr float burstGain = 0.3f;

constexpr float warningDepth = 0.94f;  // Over the floor and its light, under whatever stands.

constexpr float summonRange = 0.5f, summonNearest = 0.2f;
constexpr int summonCircles = 3;
constexpr Vector3 summonAbove{0, 1, 0};
constexpr float summonFade = 0.3f;
constexpr float summonRise = 0.1f, summonRiseSeconds = 0.2f;
constexpr float summonDrop = 1, summonDropSeconds = 0.3f;

constexpr float fadedRingFade = 0.2f;

}  // namespace

void NMonster2Weapon::Describe(Fields<NMonster2Weapon>& fields) {
    fields.Inherit<EnemyWeaponBase>()
        .Add("attackTip", &NMonster2Weapon::attackTip)
        .Add("childPath", &NMonster2Weapon::childPath, Names::Template)
        .Add("animaPath", &NMonster2Weapon::animaPath, Names::Template);
}

void NMonster2Weapon::ShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag,
                                const std::string& type) {
    // The clip is filled and the message sent even when there is no target and nothing follows.
    ReloadClip();
    Msg::WeaponShootBegin.Send(this);
    if (!target) return;
    if (type == "normal") {
        StartRoutine(RingAttack(target, startPos, castTag));
    } else if (type == "defence") {
        const Vector3 cell =
            Util::GetRandomNoBarrierPositionCircleByAStar(target->Position(), summonRange, summonNearest);
        // The search may find no free cell, and then nothing is summoned.
        if (!Util::IsNoPosition(cell)) StartRoutine(Summon(cell));
    }
}

// Each attack lets go of what it laid itself, so that one that begins while another waits leaves nothing hanging.
Routine NMonster2Weapon::RingAttack(Ref<Transform> target, Vector3 startPos, std::string castTag) {
    std::vector<BulletFlight> laid;
    float now = 0;
    for (const WalkerRing& ring : walkerRings) {
        co_await GameSeconds(ring.at - now);
        now = ring.at;
        AudioMgr::PlayOneShoot("Monster-2-Attack1");
        // Finds the last row by its address, which works only while the loop variable is a
        // reference; a copy would never match.
        if (&ring == &std::end(walkerRings)[-1]) SetBulletClipCount(1);
        for (const Vector3 point : GButtleAttackUtil::GetCirclePosByRadius(startPos, ring.radius, 0, 360,
                                                                           BulletCountInOneClip(), ring.firstAngle)) {
            for (const Ref<BulletBase> bullet : GetBulletsByFire(castTag, Normalized(point - startPos), point)) {
                // The shot gets its speed now but is barred from moving, so the release has only
                // to lift the bar.
                bullet->canMove = false;
                bullet->SetSpeed(bulletSpeed);
                bullet->SetActive(true);
                laid.push_back(bullet);
                // Listed twice: `laid` is what this attack will release, `bullets` is what
                // CloseWeapon can end meanwhile.
                bullets.push_back(bullet);
            }
        }
    }
    co_await GameSeconds(ringsLetGo - now);

    AudioMgr::PlayOneShoot("Monster-2-Attack2");
    Bullets flying;
    for (const BulletFlight& flight : laid) {
        // Taken off the shared list before it flies, so that CloseWeapon no longer ends it.
        std::erase(bullets, flight);
        if (const Ref<BulletBase> bullet = flight) {
            bullet->canMove = true;
            flying.push_back(bullet);
        }
    }
    // Clears out entries whose bullets ended while they hung, those of other ring attacks
    // included.
    std::erase_if(bullets, [](const BulletFlight& flight) { return !flight; });
    // Tested again because the target may have gone during the 1.35 s of waiting.
    if (target) {
        Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), flying, target->Position() - GetWeaponeFireWorldPos());
    } else {
        Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), flying);
    }
}

void NMonster2Weapon::AttackTip(Vector3 pos) {
    EnemyWeaponBase::AttackTip(pos);
    if (!attackTip) return;
    attackTip->PlayFrameAnimaByTypeOnce("OPEN");
    const Ref<Transform> warning = attackTip->GetTransform();
    warning->SetPosition(Util::SetPosZ(warning->Position(), warningDepth));
}

void NMonster2Weapon::CruelShootCast(Ref<Transform> target, Vector3 startPos, const std::string& castTag) {
    // The target only decides whether the burst happens; the shots go in random directions round
    // `startPos`.
    if (target) StartRoutine(DeathBurst(startPos, castTag));
}

// A shot every hundredth of a second of game time, as many in one frame as have fallen due.
Routine NMonster2Weapon::DeathBurst(Vector3 startPos, std::string castTag) {
    std::vector<BulletFlight> burst;
    float elapsed = 0;
    for (int shot = 0; shot < burstShots;) {
        // Shot n is due at n × 0.01 s. With frames of 1/60 s, shot 0 goes at once, shot 1 in the
        // next frame, and shots 2 and 3 in the one after, so the frame rate does not change the
        // pace.
        for (; shot < burstShots && static_cast<float>(shot) * burstSpacing <= elapsed; ++shot) {
            const Vector3 dir(Util::GetPosByAngle(Random::Float(0, 360)), 0);
            const float offset = Random::Float(burstNearest, burstFurthest);
            const Bullets shots = GetBulletsByFire(castTag, dir, startPos + dir * offset);
            DefuseWhenRoomIsWon(shots);
            for (const Ref<BulletBase> bullet : shots) {
                // A shot already defused is neither sped up, held, nor released later.
                if (bullet->Defused()) continue;
                bullet->SetSpeed(bulletSpeed);
                const float d = Util::Distance(bullet->GetTransform()->Position(), startPos);
                // The gain goes on top of the speed the bullet reports after SetSpeed. It grows
                // with the square of d: 0.1 adds 0.3 and 0.2 adds 1.2.
                bullet->SetSpeed(bullet->Speed() + burstGain * (10 * d) * (10 * d));
                bullet->canMove = false;
                bullet->SetActive(true);
                burst.push_back(bullet);
            }
        }
        // Leaves before another frame is waited for, once the last shot is out.
        if (shot == burstShots) break;
        co_await NextFrame();
        elapsed += ConstDefine::GetDeltaTime();
    }
    // The hold runs from the start of the burst, not from its last shot: if the shots took 1 s,
    // another 1 s is left. The first shots thus hang for two seconds and the last for about one.
    co_await GameSeconds(burstHold - elapsed);
    WalkAllBullets(burst, [](Ref<BulletBase> bullet) { bullet->canMove = true; });
}

void NMonster2Weapon::CloseWeapon() {
    EnemyWeaponBase::CloseWeapon();
    // The member is emptied before the loop, so whatever Die sets off may change `bullets` without
    // upsetting the iteration.
    for (const BulletFlight& flight : std::exchange(bullets, {})) {
        const Ref<BulletBase> bullet = flight;
        // Bullets already in DISSAPPEAR or IDLE are passed over, so Die is not called on them
        // again.
        if (bullet && bullet->State() != BulletState::DISSAPPEAR && bullet->State() != BulletState::IDLE) bullet->Die();
    }
}

// The effect on the floor and the child do not depend on each other: without the effect the child
// still comes. The child fades in above the cell, and only then makes a short hop up and drops.
Routine NMonster2Weapon::Summon(Vector3 cell) {
    if (const Ref<SceneObject> effect = ObjPool::Dequeue(animaPath)) {
        effect->SetActive(true);
        effect->GetTransform()->SetPosition(cell);
        const Ref<Transform> circle = effect->GetTransform()->Find("circle");
        const Ref<Transform> line = effect->GetTransform()->Find("line");
        if (circle && line) {
            circle->GetComponent<GFrameAnimaController>()->PlayFrameAnimaByTypeOnce("cir", summonCircles, [line] {
                // The callback keeps its own reference to the line and tests it, as the effect may
                // be gone when it runs.
                if (!line) return;
                line->GetSceneObject()->SetActive(true);
                line->GetComponent<GFrameAnimaController>()->PlayFrameAnimaByTypeOnce("line");
            });
        }
    }
    const Ref<SceneObject> child = ObjPool::Dequeue(childPath);
    if (!child) co_return;
    child->SetActive(true);
    const Ref<Transform> body = child->GetTransform();
    const auto sprite = [&](const char* name) {
        const Ref<Transform> part = body->Find(name);
        return part ? part->GetComponent<SpriteRenderer>() : nullptr;
    };
    if (const auto light = sprite("light")) light->TweenFade(1, summonFade).SetTarget(body);
    if (const auto motion = child->GetComponent<GMotionCom>()) motion->SetWorldPosition(cell + summonAbove);
    const auto renderer = sprite("renderer");
    if (!renderer) co_return;
    co_await TweenEnd(renderer->TweenFade(1, summonFade).SetTarget(body));
    // The child may have gone during the fade.
    if (!body) co_return;
    // Read after the fade, so the hop starts from where the child then stands. For a cell at y = 3
    // it was put at 4; it rises to 4.1 and falls to 4 - 1 = 3, the cell itself.
    const float from = body->Position().y;
    Tweens::Sequence()
        .Append(Tweens::MoveY(body, from + summonRise, summonRiseSeconds).SetEase(Ease::OutCubic))
        .Append(Tweens::MoveY(body, from - summonDrop, summonDropSeconds).SetEase(Ease::InCubic))
        .SetTarget(body);
}

// The shots are not entered in `bullets`, so the loop in CloseWeapon leaves them alone. A limit of
// 8 gives a ring of 8 points, or 18 with the bonus.
void NMonster2Weapon::CircleAttack(Vector3 pos, const std::string& castTag, float angleStart) {
    if (CurrentBulletName().empty() || BulletLimit() <= 0) return;
    const int count = BulletLimit() + (Util::Roll1000Percent(repeatShootRatio) ? NMonster1Weapon::bonusBullets : 0);
    std::vector<BulletFlight> ring;
    for (const Vector3 point :
         GButtleAttackUtil::GetCirclePosByRadius(pos, NMonster1Weapon::ringRadius, 0, 360, count, angleStart)) {
        for (const Ref<BulletBase> bullet : GetBulletsByFire(castTag, Normalized(point - pos), point)) {
            bullet->SetRenderAlpha(0);
            bullet->SetLightRenderAlpha(0);
            // No delay, so the whole ring fades in at once and one fade is all that
            // ReleaseFadedRing has to wait for, whatever its size.
            bullet->BrightBulletAnima(fadedRingFade, 0);
            ring.push_back(bullet);
        }
    }
    if (!ring.empty()) StartRoutine(ReleaseFadedRing(std::move(ring)));
}

Routine NMonster2Weapon::ReleaseFadedRing(std::vector<BulletFlight> ring) {
    co_await Seconds(fadedRingFade);
    // With a shootInterval of 0.5 this adds 0.5 × 0.2 = 0.1 s to the 0.2 s of the fade.
    co_await HeldSeconds(NMonster1Weapon::ReleaseWait(shootInterval));
    NMonster1Weapon::LetGo(*this, ring);
}
