/*
 * Both bullets pass their hit to one routine, which differs only by a table entry. It shows an
 * effect on the target, slows it, starts a series of small hits and sets a named timer that ends
 * the effect. That timer also marks the target as afflicted.
 */
#include "game/bullet/kinds/AilmentBullets.h"

#include "engine/physics/Collider.h"
#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(Bullet026);
REGISTER_COMPONENT(Bullet203);

namespace {

struct Ailment {
    const char* name;
    const char* effectPath;
    const char* animationType;
    float slow;
    float damageShare;  // Of the bullet's damage, at each tick.
};

// For bullet damage 10, each tick takes 5 here and 2.5 for poison, so the four ticks add 20 or 10
// to the hit itself.
constexpr Ailment paralysis{"Bullet026", "prefabs/bullet/2-6_MaBiAnima", "mabi", 0.5f, 0.5f};
constexpr Ailment poison{"Bullet203", "prefabs/common/EffectPoisoningAnima", "zhongdu", 0.3f, 0.25f};

constexpr float ailmentSeconds = 5;
constexpr float tickSeconds = 1;
// The ticks fall at 1, 2, 3 and 4 seconds, before the ailment ends at 5.
constexpr int ticks = 4;
constexpr Vector3 ailmentOffset{0, -0.05f, ConstDefine::frontV3};

void Inflict(const Ailment& ailment, Ref<Transform> target, float bulletDamage) {
    // A further hit of the same kind neither prolongs nor doubles the ailment; the other kind has
    // another name and can run beside it.
    if (GTransformExtensions::IsTweening(target, ailment.name)) return;

    const Ref<Transform> picture = target->Find("renderer");
    const auto effect =
        PooledEffects::Show(ailment.effectPath, picture ? picture->Position() + ailmentOffset : target->Position());
    // Without its effect the ailment doesn't start. The timer isn't set yet, so the next hit can
    // try again.
    if (!effect) return;
    effect->GetTransform()->SetParent(target);
    effect->GetComponent<GFrameAnimaController>()->PlayFrameAnimaByType(ailment.animationType);

    if (const auto role = target->GetComponent<IRoleActionListen>()) {
        const std::string slowId = fmt::format("{}{}Slow", effect->GetTransform()->Id() + target->Id(), ailment.name);
        role->SlowDown(ailmentSeconds, ailment.slow, slowId);
        const HitInfoStu tick{.damage = bulletDamage * ailment.damageShare};
        // The tick holds its own copy of the damage, so it doesn't depend on the bullet, which may
        // be gone or reused by then.
        Tweens::DelayedCall(tickSeconds, [role, tick] { role->Hitted(tick); })
            .SetLoops(ticks)
            .Unscaled()
            .BindTo(target);
    }
    GTransformExtensions::DelayedCallName(target, ailment.name, ailmentSeconds,
                                          [effect, path = ailment.effectPath] { PooledEffects::Return(path, effect); });
}

}  // namespace

void Bullet026::HitTargetAction(Ref<Collider> hit) {
    Inflict(paralysis, hit->GetTransform(), damage);
}

void Bullet203::HitTargetAction(Ref<Collider> hit) {
    Inflict(poison, hit->GetTransform(), damage);
}
