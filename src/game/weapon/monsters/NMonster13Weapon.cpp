/*
 * Casts whips, chains of bullets joined by springs and fanned evenly around the aim. ShootCast
 * stores each cast in springBullets, oldest first, and starts two timers: one lets links vanish on
 * a hit, the other kills the oldest cast. OnLinkGone, subscribed on the first frame, finds a
 * vanished link's chain in springBullets and starts Break, which turns the remaining links back
 * into freely flying bullets. LinksHitOnce and Break hold copies of the handles, so they do not
 * depend on the list.
 */
#include "game/weapon/monsters/NMonster13Weapon.h"

#include "engine/physics/Spring.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(NMonster13Weapon);

namespace {

constexpr float linkDrag = 1, linkAngularDrag = 0, linkGravity = 0.05f;
constexpr float springLength = 0.01f, springFrequency = 2;
constexpr float stillMotion = 0.00001f;

constexpr float linksSpareRolesFor = 3;
constexpr float castLifetime = 16;
constexpr float breakDelay = 0.2f;

constexpr float tipRise = 0.2f, tipReach = 0.3f;

constexpr float rowSpacing = 0.2f, roundSpacing = 0.1f;
constexpr float rowDelay = 0.4f, roundDelay = 0.1f, rowBulletInterval = 0.15f;
constexpr int rowBullets = 20;
constexpr std::array aimedRows{0.0f, 20.0f, -20.0f, 40.0f, -40.0f};
constexpr std::array compassRows{0.0f, 120.0f, -140.0f, 60.0f, -60.0f};

Ref<Body> AddBody(BulletBase& link, BodyKind kind) {
    const Ref<Body> body = link.GetSceneObject()->AddComponent<Body>();
    body->kind = kind;
    body->velocity = {};
    body->simulated = true;
    if (kind == BodyKind::Dynamic) {
        body->drag = linkDrag;
        body->angularDrag = linkAngularDrag;
        body->gravityScale = linkGravity;
    }
    return body;
}

void Join(Ref<Body> from, Ref<Body> to) {
    const Ref<Spring> spring = from->GetSceneObject()->AddComponent<Spring>();
    spring->connectedBody = to;
    spring->distance = springLength;
    spring->frequency = springFrequency;
}

}  // namespace

void NMonster13Weapon::Describe(Fields<NMonster13Weapon>& fields) {
    fields.Inherit<EnemyWeaponBase>().Add("attackTip", &NMonster13Weapon::attackTip);
}

void NMonster13Weapon::OnFirstFrame() {
    EnemyWeaponBase::OnFirstFrame();
    GTransformExtensions::RegisterMsg(this, Msg::BulletDisappear, &NMonster13Weapon::OnLinkGone);
}

Ref<BulletBase> NMonster13Weapon::CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                               Vector3 pos) {
    const Ref<BulletBase> bullet = EnemyWeaponBase::CreateBullet(bulletPath, castTag, dir, pos);
    if (bullet) bullet->SetSpeed(0);
    return bullet;
}

// ---- The cast

void NMonster13Weapon::ShootCast(Vector3 pos, Vector3 startPos, const std::string& castTag, const std::string&) {
    ReloadClip();
    Msg::WeaponShootBegin.Send(this);

    // A target on the starting point gives a zero vector, as there is no length to divide by. The
    // whips go by aimAngle; this goes into the message.
    const Vector3 aim = glm::length(pos - startPos) < stillMotion ? Vector3{} : Normalized(pos - startPos);
    const int aimAngle = static_cast<int>(Util::GetAngleByPos(pos, startPos));
    const int whips = BulletClipLimit();
    Cast cast;
    Bullets links;
    for (int i = 0; i < whips; ++i) {
        // Multiplying before dividing keeps the rounding from adding up: of 7 whips the last turns
        // by 2160 / 7 = 308 degrees, where 6 * (360 / 7) would give 306. With no whips the
        // division is never reached.
        const int angle = aimAngle + i * 360 / whips;
        Chain chain = CreateSpring(startPos, castTag, {DirectionOf(static_cast<float>(angle)), 0});
        WalkAllBullets(chain, [&](Ref<BulletBase> link) { links.push_back(link); });
        cast.push_back(std::move(chain));
        SetBulletClipCount(BulletClipCount() - 1);
    }
    // A copy, taken before the cast is moved into its timer. Even an empty cast is stored, so that
    // its ForgetOldest has an entry of its own to remove.
    springBullets.push_back(cast);
    Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), links, aim);

    StartRoutine(LinksHitOnce(std::move(cast)));
    StartRoutine(ForgetOldest());
}

NMonster13Weapon::Chain NMonster13Weapon::CreateSpring(Vector3 startPos, const std::string& castTag, Vector3 dir) {
    Chain chain;
    std::vector<Ref<Body>> bodies;
    for (int i = 0; i < chainLinks; ++i) {
        const Ref<BulletBase> link = CreateBullet(CurrentBulletName(), castTag, dir, startPos);
        if (!link) continue;
        chain.emplace_back(link);
        link->traceType = BulletData::TraceType::NONE;
        // For the first 3 seconds a link outlasts a hit; LinksHitOnce then switches this on.
        link->disappearWhenHitRole = false;
        link->destroyWhenDie = true;

        // Both ends are kinematic and cling to barriers. The first keeps its speed of 0, so the
        // last, shot along dir, stretches the springs between them.
        const bool end = i == 0 || i == chainLinks - 1;
        link->adhereBarrier = end;
        bodies.push_back(AddBody(*link, end ? BodyKind::Kinematic : BodyKind::Dynamic));
        if (i == chainLinks - 1) link->Shoot(dir, bulletSpeed, -1, Damage());
    }
    // Inner links hold a spring to each neighbour, so four bodies get four springs, two of them
    // between the middle pair. With no bodies, subtracting 1 from the unsigned size would wrap
    // round, hence the sum on the left.
    for (std::size_t i = 1; i + 1 < bodies.size(); ++i) {
        Join(bodies[i], bodies[i - 1]);
        Join(bodies[i], bodies[i + 1]);
    }
    return chain;
}

Routine NMonster13Weapon::LinksHitOnce(Cast cast) {
    co_await GameSeconds(linksSpareRolesFor);
    for (const Chain& chain : cast)
        WalkAllBullets(chain, [](Ref<BulletBase> link) { link->disappearWhenHitRole = true; });
}

Routine NMonster13Weapon::ForgetOldest() {
    co_await GameSeconds(castLifetime);
    // Takes the front, not a remembered cast: the waits are equal, so timers end in the order of
    // casting.
    CleanFirstSpring();
}

void NMonster13Weapon::CleanFirstSpring() {
    if (springBullets.empty()) return;
    try {
        for (const Chain& chain : springBullets.front())
            WalkAllBullets(chain, [](Ref<BulletBase> link) { link->Die(); });
        springBullets.erase(springBullets.begin());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void NMonster13Weapon::RecycleAllBullet() {
    for (const Cast& cast : springBullets) {
        for (const Chain& chain : cast) WalkAllBullets(chain, [](Ref<BulletBase> link) { link->Die(); });
    }
}

// ---- A whip breaks

void NMonster13Weapon::OnLinkGone(const Payload& msg) {
    const Ref<BulletBase> gone = Util::ObjConvertT<BulletBase>(msg, 0);
    if (!gone) return;
    const BulletFlight flight(gone);
    // A bullet that belongs to no stored chain changes nothing.
    for (const Cast& cast : springBullets) {
        for (const Chain& chain : cast) {
            if (std::ranges::find(chain, flight) == chain.end()) continue;
            WalkAllBullets(chain, [](Ref<BulletBase> link) { link->adhereBarrier = false; });
            // Break gets its own copy of the chain, so the cast may leave the list during the 0.2
            // second wait.
            StartRoutine(Break(chain));
            return;
        }
    }
}

// What is left of the whip flies on, each link as it was moving.
Routine NMonster13Weapon::Break(Chain chain) {
    co_await GameSeconds(breakDelay);
    WalkAllBullets(chain, [](Ref<BulletBase> link) {
        const Ref<Body> body = link->GetComponent<Body>();
        // Read before the body is switched off below. A velocity of (3, 4) gives speed 5 and
        // direction (0.6, 0.8); a link at rest gets a zero direction, which avoids dividing by 0.
        const Vector2 velocity = body ? body->velocity : Vector2{};
        const float speed = glm::length(velocity);
        link->SetWorldPosition(link->GetTransform()->Position());
        link->Shoot(speed <= stillMotion ? Vector3{} : Vector3(velocity / speed, 0), speed, link->distance,
                    link->Damage());
        // From here Shoot moves the link, so the physics must let go of it.
        if (body) {
            body->kind = BodyKind::Kinematic;
            body->simulated = false;
        }
    });
}

// ---- The warning

void NMonster13Weapon::AttackTip(Ref<Transform> target) {
    EnemyWeaponBase::AttackTip(target);
    if (!attackTip) return;
    attackTip->PlayEveryFrameCallAnimaByType("OPEN", 1, [this, target](int) {
        if (!target || !attackTip) return;
        const Vector3 from = GetTransform()->Position() + Vector3(0, tipRise, 0);
        const Vector3 toward = Normalized(target->Position() - from);
        attackTip->GetTransform()->SetRotation(AngleOf(Vector2(toward)));
        // With the weapon at (0, 0) and the target at (2, 0.2), the tip lies at (0.3, 0.2), turned
        // to 0 degrees.
        attackTip->GetTransform()->SetPosition(from + toward * tipReach);
    });
}

void NMonster13Weapon::StopShoot() {
    EnemyWeaponBase::StopShoot();
    StopAllRoutines();
}

// ---- Rows that nothing lays

Routine NMonster13Weapon::ShootCor(Vector3 pos, Vector3 startPos, std::string castTag, std::string) {
    const float aim = Util::GetAngleByPos(pos, startPos);
    for (const float turn : aimedRows) {
        const Vector3 dir{DirectionOf(aim + turn), 0};
        // Not awaited: a row takes 3 seconds and the next starts after 0.4, so the rows overlap.
        // An aim of 30 gives rows at 30, 50, 10, 70 and -10.
        StartRoutine(CreateB(dir, startPos + dir * rowSpacing, castTag, BulletData::MotionType::LINE));
        co_await GameSeconds(rowDelay);
    }
}

Routine NMonster13Weapon::ShootCor2(Vector3, Vector3 startPos, std::string castTag, std::string) {
    // These angles are absolute, so the aimed position plays no part.
    for (const float angle : compassRows) {
        const Vector3 dir{DirectionOf(angle), 0};
        const auto snake =
            Random::Int(0, 1) == 0 ? BulletData::MotionType::SNAKE_COS : BulletData::MotionType::SNAKE_SIN;
        StartRoutine(CreateB(dir, startPos + dir * roundSpacing, castTag, snake));
        co_await GameSeconds(roundDelay);
    }
}

Routine NMonster13Weapon::CreateB(Vector3 dir, Vector3 startPos, std::string castTag, BulletData::MotionType type) {
    for (int i = 0; i < rowBullets; ++i) {
        CreateBullet(castTag, dir, startPos, type);
        co_await GameSeconds(rowBulletInterval);
    }
}

void NMonster13Weapon::CreateBullet(const std::string& castTag, Vector3 dir, Vector3 pos, BulletData::MotionType type) {
    // One call may yield several bullets, and the motion type is set on each.
    for (const Ref<BulletBase> bullet : GetBulletsByFire(castTag, dir, pos)) bullet->motionType = type;
}
