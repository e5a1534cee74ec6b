#include "content/ContentTest.h"
#include "game/bullet/kinds/Bullet207.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/weapon/guns/RifleWeapon.h"
#include "game/weapon/guns/ShotgunWeapon.h"

namespace {

// Units a second that a shot may fly and still be stepped out of the way of, at a walk of about 1.5.
constexpr float dodgeableSpeed = 2.5f;
constexpr float framesPerSecond = 60;
constexpr float longestFloorSeconds = 12 * 60;

// The frames of "RELOADING" at which the rifle and the shotgun play their last reload sound, and fill the clip after.
constexpr int rifleLastReloadFrame = 17;
constexpr int shotgunLastReloadFrame = 11;

const char* const playersGuns[] = {"prefabs/gun/pistol", "prefabs/gun/rifle", "prefabs/gun/shotgun",
                                   "prefabs/gun/sniper"};

// Of its fastest bullet, in units a second.
float TopSpeed(const GWeaponBase& weapon) {
    const Vector2 scale = weapon.shootSpeedScaleRange;
    const bool isScaled = scale.x != 0 && scale.y != 0 && scale.x <= scale.y;
    const float speed = weapon.bulletSpeed * (isScaled ? std::max(scale.y, 1.0f) : 1);
    // A lobbed bomb counts its speed in units a frame.
    const Ref<SceneObject> bullet = Templates::Load(weapon.bulletName);
    return bullet && bullet->GetComponent<Bullet207>() ? speed * framesPerSecond : speed;
}

}  // namespace

TEST_F(ContentTest, AnEnemysShotIsSlowerThanThePlayersAndCanBeDodged) {
    float slowestOfPlayers = std::numeric_limits<float>::max();
    for (const char* path : playersGuns) {
        // A pellet of the shotgun may fly at four fifths of its gun's speed.
        slowestOfPlayers =
            std::min(slowestOfPlayers, 0.8f * Templates::Load(path)->GetComponent<GWeaponBase>()->bulletSpeed);
    }

    int weapons = 0;
    for (const auto& [path, root] : LoadAll()) {
        for (const auto weapon : root->GetComponentsInChildren<GWeaponBase>(Inactive::Include)) {
            const bool isEnemys = weapon->enemyGun || path.starts_with("prefabs/enemy/");
            if (!isEnemys || weapon->bulletName.empty()) continue;
            ++weapons;
            const float speed = TopSpeed(*weapon);
            EXPECT_LE(speed, dodgeableSpeed) << path;
            EXPECT_LT(speed, slowestOfPlayers) << path;
        }
    }
    EXPECT_GE(weapons, 3);
}

TEST_F(ContentTest, NoGunOnOfferRunsOutDuringAFloor) {
    for (const auto& [path, root] : LoadAll()) {
        for (const auto gun : root->GetComponentsInChildren<IndWeaponBase>(Inactive::Include)) {
            const float mostShots = longestFloorSeconds / std::max(gun->shootInterval, 0.02f);
            EXPECT_GE(gun->BulletCount(), mostShots) << path << ": a gun whose reserve runs out vanishes";
        }
    }
}

TEST_F(ContentTest, AGunThatReloadsByItsClipHasTheWholeClip) {
    int guns = 0;
    for (const auto& [path, root] : LoadAll()) {
        const auto gun = root->GetComponent<IndWeaponBase>();
        const auto controller = root->GetComponent<GFrameAnimaController>();
        const int lastFrame = root->GetComponent<RifleWeapon>()     ? rifleLastReloadFrame
                              : root->GetComponent<ShotgunWeapon>() ? shotgunLastReloadFrame
                                                                    : -1;
        if (!gun || !controller || lastFrame < 0) continue;
        ++guns;
        const auto& records = controller->Records();
        const auto reload = std::ranges::find(records, ConstDefine::GunReload, &GFrameAnimaStr::type);
        ASSERT_NE(reload, records.end()) << path << " never reloads";
        const auto* clips = GAtlasSpriteLoad::LoadRoleAnimaFrame(TextField(*controller, "FrameAnimaPath"),
                                                                 TextField(*controller, "atlasAnimaName"));
        ASSERT_TRUE(clips && clips->contains(reload->animaName)) << path;
        EXPECT_GT(std::ssize(clips->find(reload->animaName)->second), lastFrame) << path;
    }
    EXPECT_GE(guns, 3);
}
