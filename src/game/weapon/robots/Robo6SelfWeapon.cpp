/*
 * Lays an arc of transparent shots, lights them by tweens, and launches them from a routine that
 * waits for the last tween. ShootCast builds the arc and hands it to LightAndLaunch. The member
 * `lighting` gathers the unfired shots of all arcs, so that StopShoot can recycle them. In both
 * places IsAlive tells a shot already launched from one still waiting.
 */
#include "game/weapon/robots/Robo6SelfWeapon.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/weapon/robots/StagedShots.h"

REGISTER_COMPONENT(Robo6SelfWeapon);

namespace {

// Transparent white, to light up to opaque white.
void Darken(Ref<SpriteRenderer> sprite) {
    if (sprite) sprite->SetColor(Color::White().WithAlpha(0));
}

}  // namespace

void Robo6SelfWeapon::ShootCast(Vector3 pos, const std::string& castTag) {
    if (bulletName.empty()) return;
    const Vector3 center = GetWeaponeFireWorldPos(pos);
    const float aim = Util::Get360Angle(AngleOf(Vector2(Normalized(pos - center))));

    std::vector<Spoke> arc;
    Tween lastFade;
    bool lastMade = false;
    for (int i = 0; i < arcBullets; ++i) {
        // The ten spokes run from 50 degrees before the aim to 40 past it: an aim of 90 gives 40
        // to 130.
        const Vector3 spoke(DirectionOf(aim + arcFirst + arcStep * static_cast<float>(i)) * arcRadius, 0);
        const Vector3 point = center + spoke;
        const auto bullet = CreateBullet(bulletName, castTag, spoke, StagedShots::Birth(point, i));
        if (!bullet) continue;
        bullet->RenderRotateByDir(spoke);
        Darken(bullet->render);
        Darken(bullet->lightRender);
        // The last shot begins to light at 0.1 + 9 × 0.05 = 0.55 s and is lit at 0.85 s.
        const float delay = lightDelay + lightStagger * static_cast<float>(i);
        Tween fade;
        // `render` comes second, so its fade is the one kept; the glow's is kept only for want of
        // it.
        for (const Ref<SpriteRenderer> sprite : {bullet->lightRender, bullet->render}) {
            if (sprite)
                fade =
                    sprite->TweenColor(Color::White(), lightSeconds).SetDelay(delay).SetTarget(bullet->GetTransform());
        }
        if (i == arcBullets - 1) {
            lastFade = fade;
            // Kept apart from the tween, as a shot without sprites is made but has no fade.
            lastMade = true;
        }
        arc.push_back({bullet, Normalized(spoke)});
        lighting.push_back(bullet);
    }
    StartRoutine(LightAndLaunch(std::move(arc), lastFade, lastMade));
}

Routine Robo6SelfWeapon::LightAndLaunch(std::vector<Spoke> arc, Tween lastFade, bool lastMade) {
    co_await TweenEnd(lastFade);
    for (const Spoke& spoke : arc) {
        if (!spoke.bullet || spoke.bullet->IsAlive()) continue;
        // Without the last shot there is nothing to wait for, and the arc is not fired.
        if (!lastMade) {
            spoke.bullet->Recycle();
            continue;
        }
        spoke.bullet->ShootNoSmoke(spoke.dir, launchSpeed, spoke.bullet->distance, spoke.bullet->damage);
    }
    // Shots of another arc that are still being lit stay on the list.
    std::erase_if(lighting, [](const BulletFlight& bullet) { return !bullet || bullet->IsAlive(); });
}

void Robo6SelfWeapon::StopShoot() {
    // The routines stop first, so that none launches a shot that is recycled below.
    StopAllRoutines();
    for (const BulletFlight& bullet : lighting) {
        if (bullet && !bullet->IsAlive()) bullet->Recycle();
    }
    lighting.clear();
}
