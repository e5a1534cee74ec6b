/*
 * Lowers a bullet's speed with a tween whose id is made from the bullet's transform. Callers ask
 * CannotSlow first, since SlowTo does not check for itself.
 */
#include "game/prosthesis/guards/BulletSlowing.h"

#include "engine/physics/Body.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"

namespace {

std::string SlowingId(const BulletBase& bullet) {
    return GTransformExtensions::HashName(bullet.GetTransform(), "ProsthesisSkill_8");
}

}  // namespace

bool BulletSlowing::CannotSlow(const BulletBase& bullet) {
    const auto body = bullet.GetComponent<Body>();
    // A bullet with no body, or with one that is not dynamic, can be slowed.
    return Tweens::IsActive(SlowingId(bullet)) || (body && body->kind == BodyKind::Dynamic);
}

void BulletSlowing::SlowTo(Ref<BulletBase> bullet, float speed, float seconds) {
    Tweens::To([bullet] { return bullet->Speed(); }, [bullet](float value) { bullet->SetSpeed(value); }, speed, seconds)
        .SetId(SlowingId(*bullet))
        .SetTarget(bullet->GetTransform());
}
