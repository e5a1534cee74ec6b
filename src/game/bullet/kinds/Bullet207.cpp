/*
 * Runs a throw as a chain of delayed calls: Shoot starts the arc, Land stops it after 0.4 seconds,
 * and the blast is shown 5 seconds later. Move replaces the base motion in between, and `canMove`
 * separates flying from lying.
 */
#include "game/bullet/kinds/Bullet207.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(Bullet207);

namespace {

constexpr float upwardLift = 0.02f;
constexpr float fallPerFrame = 0.04f;
constexpr float flightSeconds = 0.4f;
constexpr float fuseSeconds = 5;
constexpr Vector3 effectOffset{0, 0.05f, 0};

}  // namespace

// Looked up on first use and then kept. It can be empty, so callers test the call before they use
// the field.
Ref<GFrameAnimaController> Bullet207::AnimaController() {
    if (!animaController) animaController = GetComponent<GFrameAnimaController>();
    return animaController;
}

void Bullet207::Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage) {
    BulletBase::Shoot(dir, launchSpeed, range, hitDamage);
    // Maps the height of the aim to a lift: straight down gives 0, level 0.01, straight up 0.02.
    deltaY = (dir.y + 1) / 2 * upwardLift;
    gravity = {};
    canMove = true;
    if (AnimaController()) animaController->PlayFrameAnimaByTypeOnce("shot");

    // Calls that target the transform end with the flight.
    GTransformExtensions::DelayedCallTarget(this, flightSeconds, [this] { Land(); });
}

void Bullet207::Move() {
    // The step below isn't scaled by time, so without this test the bomb would keep moving while
    // time stands still.
    if (!canMove || TimeStep() == 0) return;
    // The fall outweighs even the greatest lift. A level throw adds 0.01 - 0.04 = -0.03 a frame,
    // so the drop grows from 0.03 to 0.06 and so on, times the speed.
    gravity.y += deltaY - fallPerFrame;
    GetTransform()->Translate((direct + gravity) * speed);
}

void Bullet207::Land() {
    canMove = false;
    if (AnimaController()) animaController->PlayFrameAnimaByType("lighting");
    ShowEffect("prefabs/common/GunPickUpAnima", "gunSmoke");
    GTransformExtensions::DelayedCallTarget(this, fuseSeconds,
                                            [this] { ShowEffect("prefabs/bullet/2-7_FireBoom", "fire-ball"); });
}

void Bullet207::ShowEffect(std::string_view path, std::string_view type) {
    // The blast and smoke follow the picture, which may sit away from the bullet's own position.
    const Vector3 picture = render ? render->GetTransform()->Position() : GetMassCenter();
    PooledEffects::PlayOnce(path, type, picture + effectOffset);
}
