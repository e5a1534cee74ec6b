/*
 * Launches a bullet under a timer that ends in Split: two copies leave 30 degrees to either side,
 * each with one generation less, and the original dies. Recycle shrinks the last generation before
 * it returns to the pool.
 */
#include "game/bullet/kinds/BulletFirBoss.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(BulletFirBoss);

namespace {

constexpr float generationSeconds = 5;
constexpr float splitDegrees = 30;
constexpr int copyBounces = 100;
constexpr float shrinkSeconds = 0.4f;

}  // namespace

void BulletFirBoss::Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage) {
    BulletBase::Shoot(dir, launchSpeed, range, hitDamage);
    // The shrink ends at scale 0, so a launch has to bring the sprite back to full size.
    SetRenderScale(Vector3(1));
    GBehaviourExtension::TimeCorCall(this, generationSeconds, [this] { Split(); });
}

void BulletFirBoss::Split() {
    if (divideNum > 0) {
        // With a heading of 90 the copies leave at 120 and 60.
        for (const float turn : {splitDegrees, -splitDegrees}) {
            const auto copy = ReBuildBullet(GetMassCenter(), {DirectionOf(dirAngle + turn), 0}).As<BulletFirBoss>();
            if (!copy) continue;
            copy->bounceCount = copyBounces;
            copy->divideNum = divideNum - 1;
        }
    }
    Die();
}

void BulletFirBoss::Recycle() {
    if (!render || divideNum != 0 || !IsRunning()) return ReturnToPool();
    // A second call during the shrink must not start another tween.
    if (shrinking.IsActive()) return;
    shrinking = Tweens::Scale(render->GetTransform(), Vector3(0), shrinkSeconds).OnComplete([this] { ReturnToPool(); });
}

void BulletFirBoss::Reset() {
    shrinking.Kill();
    divideNum = 0;
    BulletBase::Reset();
}
