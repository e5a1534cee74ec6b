/*
 * Lays bullets that stand still and invisible, fades them in, and sets them moving later from a
 * routine. ShootCast picks a centre for Rings, which calls CircleAttack once a ring; each ring
 * then gets its own Release, ending in LetGo. SquareAttack takes the same path with points from
 * `bulletArray` and ReleaseSquare. CreateBullet gives speed 0, so code that lays bullets must also
 * start what releases them. Between the two the bullets are held as BulletFlight and tested again
 * before use, as one may be gone by then. OnFrame stands apart and works only on the public list
 * `nbbb`.
 */
#include "game/weapon/monsters/NMonster1Weapon.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletArrayEntity.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/weapon/GButtleAttackUtil.h"

REGISTER_COMPONENT(NMonster1Weapon);

namespace {

constexpr int ringCount = 4;
constexpr float ringInterval = 0.5f;
constexpr float nearestCentre = 0.5f, furthestCentre = 2;
constexpr int tracingRange = 5;

// Bullet i of a ring begins to fade in after gazerFadeStep × (i + 1) and takes gazerFadeSeconds.
constexpr float gazerFadeStep = 0.05f;
constexpr float gazerFadeSeconds = 0.2f;
// The wait after the last fade: this share of it, less the weapon's shootInterval.
constexpr float gazerReleaseWait = 0.2f;

// Bullet j of a square volley fades in after squareFadeDelay plus j steps, its glow a little later than itself.
constexpr float squareFadeDelay = 0.1f;
constexpr float squareFadeStep = 0.02f, squareGlowStep = 0.03f;
constexpr float squareFadeSeconds = 0.3f;

constexpr float staggerInterval = 0.03f;
constexpr float staggerSpeed = 2;

}  // namespace

void NMonster1Weapon::Describe(Fields<NMonster1Weapon>& fields) {
    fields.Inherit<EnemyWeaponBase>().Add("bulletArray", &NMonster1Weapon::bulletArray);
}

void NMonster1Weapon::ShootCast(Vector3 pos, const std::string& castTag) {
    // Rings divides by this limit, so zero has to be turned away here.
    if (BulletLimit() <= 0) return;
    const Vector3 centre = Util::GetRandomNoBarrierPositionCircleByAStar(pos, furthestCentre, nearestCentre);
    if (Util::IsNoPosition(centre)) return;
    StartRoutine(Rings(centre, castTag));
}

Routine NMonster1Weapon::Rings(Vector3 centre, std::string castTag) {
    // Half the angle between neighbours: a limit of 12 gives 360 / 12 × 0.5 = 15 degrees, so the
    // second and fourth rings fill the gaps of the first and third. The bonus bullets are not
    // counted in it.
    const float halfStep = 360.0f / static_cast<float>(BulletLimit()) * 0.5f;
    float angle = 0;
    for (int ring = 0; ring < ringCount; ++ring) {
        // The wait stands before each ring but the first, so the rings begin at about 0, 0.5, 1
        // and 1.5 s.
        if (ring > 0) co_await HeldSeconds(ringInterval);
        CircleAttack(centre, castTag, angle);
        // The exact comparison with 0 holds because `angle` is only ever assigned 0 or halfStep,
        // never added up.
        angle = angle == 0 ? halfStep : 0;
    }
}

void NMonster1Weapon::CircleAttack(Vector3 pos, const std::string& castTag, float angleStart) {
    if (CurrentBulletName().empty() || BulletLimit() <= 0) return;
    // Rolled anew for each ring, so rings of one cast may differ in size: a limit of 12 gives 12
    // or 22.
    const int count = BulletLimit() + (Util::Roll1000Percent(repeatShootRatio) ? bonusBullets : 0);
    const auto points = GButtleAttackUtil::GetCirclePosByRadius(pos, ringRadius, 0, 360, count, angleStart);

    std::vector<BulletFlight> ring;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vector3 outward = points[i] - pos;
        // Normalizing a vector of no length would give NaN, so a point on the centre gets a zero
        // direction.
        const Vector3 dir = glm::length(outward) < 0.00001f ? Vector3(0) : glm::normalize(outward);
        const Ref<BulletBase> bullet = CreateBullet(CurrentBulletName(), castTag, dir, points[i]);
        if (!bullet) continue;
        // Goes by the place in the ring, not by the bullets made: a place left empty still uses up
        // one of the tracing ones.
        if (i < traceCountEveryClip) {
            bullet->traceType = BulletBase::TraceType::FULLAUTO;
            bullet->distance = tracingRange;
        }
        bullet->RenderRotateByDir(dir);
        bullet->SetRenderAlpha(0);
        bullet->SetLightRenderAlpha(0);
        // Bullet 0 starts to fade in at 0.05 s and bullet 11 at 0.6 s.
        bullet->BrightBulletAnima(gazerFadeSeconds, gazerFadeStep * static_cast<float>(i + 1));
        ring.push_back(bullet);
    }
    if (ring.empty()) return;
    // The fades follow the scaled clock, as tweens do.
    StartRoutine(Release(std::move(ring), gazerFadeStep * static_cast<float>(std::ssize(points)) + gazerFadeSeconds));
}

Routine NMonster1Weapon::Release(std::vector<BulletFlight> ring, float fadedIn) {
    co_await Seconds(fadedIn);
    co_await HeldSeconds(ReleaseWait(shootInterval));
    LetGo(*this, ring);
}

float NMonster1Weapon::ReleaseWait(float shootInterval) {
    // An interval of 0.25 gives 0.75 × 0.2 = 0.15 s. The clamp keeps the wait from 0 to 0.2 s, so
    // an interval of 1 or more adds none.
    return std::clamp(1 - shootInterval, 0.0f, 1.0f) * gazerReleaseWait;
}

void NMonster1Weapon::LetGo(GWeaponBase& weapon, const std::vector<BulletFlight>& ring) {
    const int size = static_cast<int>(ring.size());
    for (int k = 0; k < size; ++k) {
        const Ref<BulletBase> bullet = ring[k];
        if (!bullet) continue;
        // Sent before the speed is set, so a speed that a listener gives during the message is
        // overwritten. The size still counts bullets that have gone since the ring was laid.
        Msg::BulletShoot.Send(bullet, Ref<GWeaponBase>(&weapon), size - k, size);
        bullet->SetSpeed(weapon.BulletSpeed());
    }
}

void NMonster1Weapon::SquareAttack(Vector3, const std::string& castTag) {
    const auto points = bulletArray ? bulletArray->CreateLinePoint(BulletLimit()) : std::nullopt;
    if (!points) return;
    const Vector3 middle = bulletArray->GetTransform()->Position();
    std::vector<BulletFlight> volley;
    for (int j = 0; j < std::ssize(*points); ++j) {
        const Vector3 dir = (*points)[j] - middle;
        const Ref<BulletBase> bullet = CreateBullet(CurrentBulletName(), castTag, dir, (*points)[j]);
        if (!bullet) continue;
        bullet->RenderRotateByDir(dir);
        const auto step = static_cast<float>(j);
        for (const auto& [sprite, delay] : {std::pair{bullet->render, squareFadeDelay + squareFadeStep * step},
                                            std::pair{bullet->lightRender, squareFadeDelay + squareGlowStep * step}}) {
            if (!sprite) continue;
            sprite->SetColor(sprite->GetColor().WithAlpha(0));
            sprite->TweenFade(1, squareFadeSeconds).SetDelay(delay).SetTarget(bullet->GetTransform());
        }
        volley.push_back(bullet);
    }
    if (volley.empty()) return;
    // Timed by the bullets' own sprites: 11 points give 0.1 + 0.2 + 0.3 = 0.6 s. The glow of the
    // last runs on to 0.7 s, after the release.
    const float lastFaded =
        squareFadeDelay + squareFadeStep * static_cast<float>(std::ssize(*points) - 1) + squareFadeSeconds;
    StartRoutine(ReleaseSquare(std::move(volley), lastFaded));
}

// Each leaves along its way from the middle, or stays where it is when it has none.
Routine NMonster1Weapon::ReleaseSquare(std::vector<BulletFlight> volley, float fadedIn) {
    co_await Seconds(fadedIn);
    WalkAllBullets(volley, [this](Ref<BulletBase> bullet) {
        // Only x and y count: a bullet whose direction has nothing but z is left at speed 0.
        bullet->SetSpeed(glm::length(Vector2(bullet->Direct())) > 0 ? bulletSpeed : 0);
    });
}

Ref<BulletBase> NMonster1Weapon::CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                              Vector3 pos) {
    const Ref<BulletBase> bullet = TakeBullet(bulletPath, castTag, pos);
    if (!bullet) return {};
    // Range and damage are fixed now, while the speed is read from the weapon at the release.
    bullet->Shoot(dir, 0, bulletLifeDistance, Damage());
    bullet->canPenetrate = canPenetrate;
    bullet->SetBounceCount(bounceCount);
    bullet->canDivide = canDivide;
    bullet->hitSlowSec = hitSlowSec;
    bullet->slayPercent = slayPercent;
    // A scale of 0 counts as not set, and would otherwise shrink the bullet to nothing.
    if (bulletScale != 1 && bulletScale != 0) bullet->GetTransform()->SetLocalScale(Vector3(bulletScale));
    return bullet;
}

void NMonster1Weapon::WeaponDisable() {
    EnemyWeaponBase::WeaponDisable();
    StopAllRoutines();
}

void NMonster1Weapon::OnFrame() {
    // Lets at most one bullet go per frame; with frames of 1/60 s that is every second frame. The
    // time is stamped even when the list is used up, and a bullet that has gone still takes its
    // turn. `indeee` only rises here, so whoever refills `nbbb` has to set it back.
    if (!sdww || Clock::Time() - dsd <= staggerInterval) return;
    dsd = Clock::Time();
    if (indeee >= std::ssize(nbbb)) return;
    if (const Ref<BulletBase> bullet = nbbb[indeee]) bullet->SetSpeed(staggerSpeed);
    ++indeee;
}
