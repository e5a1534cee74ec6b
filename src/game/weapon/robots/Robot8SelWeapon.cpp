/*
 * Lays a figure of motionless, invisible shots, fades them in one by one and sets them all moving
 * together. ShootCast picks the figure and has LayRing or LayOutline fill a Volley, which then
 * passes to the Release routine. The two read counters describe the figure being laid and must be
 * set before its shots are made, since the bullet callbacks read them. Shots that wait are also
 * kept in `hanging`, so that WeaponDisable can end them if their release never comes.
 */
#include "game/weapon/robots/Robot8SelWeapon.h"

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletArrayEntity.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/weapon/GButtleAttackUtil.h"
#include "game/weapon/robots/StagedShots.h"

REGISTER_COMPONENT(Robot8SelWeapon);

namespace {

constexpr const char* fireClip = "Robot-8-Fire";

}  // namespace

void Robot8SelWeapon::Describe(Fields<Robot8SelWeapon>& fields) {
    fields.Inherit<EnemyWeaponBase>()
        .Add("bulletArray", &Robot8SelWeapon::bulletArray)
        .Add("bulletArrayRect", &Robot8SelWeapon::bulletArrayRect)
        .Add("animaTime", &Robot8SelWeapon::animaTime);
}

void Robot8SelWeapon::ShootCast(Vector3 pos, const std::string& castTag) {
    ReloadClip();
    Msg::WeaponShootBegin.Send(this);
    // Zero here means that nothing was laid: when a figure has no outline, no bullet name or no
    // points, the limit stays 0 and no release is started.
    readBulletLimit = readBulletCount = 0;
    Volley volley{
        .figure = static_cast<Figure>(attackIndex), .firePos = GetWeaponeFireWorldPos(), .aim = {}, .bullets = {}};
    // The aim only travels with the WeaponShoot message; the shots themselves fly along their own
    // directions from the fire point.
    volley.aim = Normalized(pos - volley.firePos);
    switch (volley.figure) {
        case RING: LayRing(volley, castTag); break;
        case POLYGON:
            if (bulletArray) {
                bulletArray->SetRotation(Random::Float(0, 360));
                LayOutline(volley, *bulletArray, castTag);
            }
            break;
        default:
            if (bulletArrayRect) {
                bulletArrayRect->SetRotation(Random::Int(0, 1) == 0 ? 45.0f : 0.0f);
                LayOutline(volley, *bulletArrayRect, castTag);
            }
            break;
    }
    // The turn passes on even when nothing could be laid: 0, 1, 2, then 0 again.
    attackIndex = (attackIndex + 1) % figures;
    // The routine owns its volley, so a later cast can lay another figure while this one still
    // waits.
    if (readBulletLimit > 0) StartRoutine(Release(std::move(volley)));
}

void Robot8SelWeapon::LayRing(Volley& volley, const std::string& castTag) {
    bulletType = "none";
    if (CurrentBulletName().empty()) return;
    const int count = BulletClipLimit();
    const std::vector<Vector3> points =
        count > 0 ? GButtleAttackUtil::GetCirclePosByRadius(volley.firePos, ringRadius, 0, 360, count, 0)
                  : std::vector<Vector3>();
    readBulletLimit = readBulletCount = std::ssize(points);
    // With animaTime 1 and 20 points a shot starts to light every 0.05 seconds, the last at 19 *
    // 0.05 + 0.1 = 1.05. The lower bound of 1 avoids a division by zero.
    const float step = animaTime / static_cast<float>(std::max<int>(std::ssize(points), 1));
    for (int i = 0; i < std::ssize(points); ++i) {
        // Depth is dropped before normalizing, so that it cannot shorten the direction in the
        // plane.
        const Vector3 dir = Normalized(Vector3(Vector2(points[i] - volley.firePos), 0));
        for (const Ref<BulletBase> bullet : GetBulletsByFire(castTag, dir, StagedShots::Birth(points[i], i))) {
            if (TraceCountEveryClip() > 0 && i < TraceCountEveryClip()) {
                bullet->traceType = BulletBase::TraceType::FULLAUTO;
                bullet->distance = tracedRange;
            }
            bullet->RenderRotateByDir(dir);
            bullet->canMove = false;
            volley.bullets.push_back(bullet);
            // The ring lights up to the shot's own colour.
            const Color lit = bullet->render ? bullet->render->GetColor().WithAlpha(1) : Color::White();
            LightUp(*bullet, step * static_cast<float>(i) + lightDelay, lit);
        }
        // Counted once a point, after all bullets of that point, so limit minus count is the index
        // of the point being laid.
        --readBulletCount;
    }
}

void Robot8SelWeapon::LayOutline(Volley& volley, BulletArrayEntity& outline, const std::string& castTag) {
    const bool rectangle = volley.figure == RECTANGLE;
    bulletType = rectangle ? "last" : "none";
    // The clip limit is shared out over three edges, rounded down: 20 gives 6.
    const auto points = outline.CreateLinePoint(BulletClipLimit() / 3);
    if (!points) return;
    readBulletLimit = readBulletCount = std::ssize(*points);
    const float step = animaTime / static_cast<float>(std::max(readBulletLimit, 1));
    for (int i = 0; i < std::ssize(*points); ++i) {
        // Left at its full length on purpose of the speed below, which needs the distance from the
        // fire point.
        const Vector3 spoke = (*points)[i] - volley.firePos;
        for (const Ref<BulletBase> bullet : GetBulletsByFire(castTag, spoke, StagedShots::Birth((*points)[i], i))) {
            bullet->canMove = false;
            bullet->RenderRotateByDir(spoke);
            // Speed grows with distance, which keeps the shape. At bullet speed 1, points 0.5 and
            // 1 away fly at 4 and 8 units a second, and after 0.125 seconds both distances have
            // doubled.
            bullet->SetSpeed(glm::length(Vector2(spoke)) * BulletSpeed() * outlineGrowth);
            volley.bullets.push_back(bullet);
            // Read before LightUp clears the alpha; unlike the ring, an outline lights up to the
            // alpha that the shot already had.
            const Color lit = bullet->render ? bullet->render->GetColor() : Color::White();
            LightUp(*bullet, step * static_cast<float>(i) + lightDelay, lit);
            if (rectangle) --readBulletCount;
        }
        if (!rectangle) --readBulletCount;
    }
}

void Robot8SelWeapon::LightUp(BulletBase& bullet, float delay, Color lit) {
    hanging.push_back(&bullet);
    const Ref<Transform> target = bullet.GetTransform();
    if (const Ref<SpriteRenderer> light = bullet.lightRender) {
        light->SetColor(Color::White().WithAlpha(0));
        light->TweenColor(Color::White(), lightSeconds).SetDelay(delay).SetTarget(target);
    }
    if (const Ref<SpriteRenderer> main = bullet.render) {
        main->SetColor(main->GetColor().WithAlpha(0));
        main->TweenColor(lit, lightSeconds).SetDelay(delay).SetTarget(target);
    }
}

Routine Robot8SelWeapon::Release(Volley volley) {
    // Measured from the end of the laying: by default 1.2 seconds, at least 0.1 after the last
    // shot began its 0.3 second fade, which may therefore still be running.
    co_await GameSeconds(animaTime + releaseDelay);
    AudioMgr::PlayOneShoot(fireClip, 1);
    Bullets released;
    for (const BulletFlight& flight : volley.bullets) {
        // A shot may have ended while the figure hung; it is neither moved nor announced.
        if (!flight) continue;
        flight->canMove = true;
        if (volley.figure != RECTANGLE) flight->lifeTime = 0;
        // The outlines already got their speeds when they were laid.
        if (volley.figure == RING) flight->SetSpeed(BulletSpeed() * ringReleaseSpeed);
        released.push_back(flight);
    }
    // From here on WeaponDisable leaves these shots alone, and they fly on without the weapon.
    ForgetHanging(volley.bullets);
    Msg::WeaponShoot.Send(this, 0, BulletClipLimit(), released, volley.aim);
}

void Robot8SelWeapon::ForgetHanging(const std::vector<BulletFlight>& released) {
    // Flights that have ended go too, whichever figure they belonged to; live shots of another
    // waiting figure stay.
    std::erase_if(hanging, [&](const BulletFlight& bullet) {
        return !bullet || std::ranges::find(released, bullet) != released.end();
    });
}

void Robot8SelWeapon::WeaponPropertySetToBullet(Ref<BulletBase> bullet) {
    if (!bullet) return;
    if (BulletScale() != 1 && BulletScale() != 0) bullet->GetTransform()->SetLocalScale(Vector3(BulletScale()));
    // Limit minus count is the number already counted off: with 12 shots and a trace count of 3,
    // those made at counts 12, 11 and 10 home in.
    if (TraceCountEveryClip() > 0 && readBulletLimit - readBulletCount < TraceCountEveryClip()) {
        bullet->traceType = BulletBase::TraceType::FULLAUTO;
    }
}

void Robot8SelWeapon::SendBulletMsg(Ref<BulletBase> bullet) {
    Msg::BulletShoot.Send(bullet, this, readBulletCount, readBulletLimit, bulletType);
}

void Robot8SelWeapon::WeaponDisable() {
    EnemyWeaponBase::WeaponDisable();
    // Stopped first, so that no pending Release can set free a figure whose shots are being ended.
    StopAllRoutines();
    for (const BulletFlight& flight : hanging) {
        if (flight) flight->Die();
    }
    hanging.clear();
}
