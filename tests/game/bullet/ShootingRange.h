// The fixture of the weapon and bullet tests: walls, dummies that note what is done to them, and loose bullets.
#pragma once

#include "engine/physics/Collider.h"
#include "game/bullet/BulletBase.h"
#include "game/bullet/BulletRoleEntity.h"
#include "game/roles/RoleProperty.h"
#include "support/GameTest.h"

// A target that notes what is done to it and does nothing else: Hitted takes no health away, so it
// can be hit any number of times. The notes pile up until a test clears them, and push is a sum in
// which opposite thrusts cancel out.
class Dummy : public BulletRoleEntity {
public:
    void Hitted(HitInfoStu hit) override {
        damages.push_back(hit.damage);
        // Called after the damage is noted, so a callback already finds this hit in damages.
        if (onHit) onHit(hit);
    }
    void Thrust(Vector2 value) override { push += value; }
    void SlowDown(float seconds, float, const std::string&) override { slowedFor.push_back(seconds); }
    void DropGun(Ref<GWeaponBase>) override { ++gunsLost; }
    RoleSkinType GetRoleSkinType() override { return skin; }

    std::function<void(const HitInfoStu&)> onHit;
    RoleSkinType skin = RoleSkinType::FLESH;
    std::vector<float> damages, slowedFor;
    Vector2 push{};
    int gunsLost = 0;
};

class ShootingRange : public GameTest {
public:
    static constexpr Vector3 right{1, 0, 0};

    // A role 0.3 wide, with a RoleProperty of the side that its tag says.
    Ref<Dummy> MakeDummy(Vector2 at, const std::string& tag = "Enemy") {
        // Doubled braces are fmt's way to write a literal brace. Any tag other than "Enemy" gives
        // a role of the player's side.
        const auto object = Make(fmt::format(R"({{ "tag": "{}", "layer": 14, "position": [{}, {}], "components": {{
            "BoxCollider": {{ "size": 0.3 }}, "RoleProperty": {{ "roleType": "{}" }} }} }})",
                                             tag, at.x, at.y, tag == "Enemy" ? "ENEMY" : "PLAYER"));
        return object->AddComponent<Dummy>();
    }

    Ref<SceneObject> MakeWall(Vector2 center, Vector2 size, const std::string& tag = "Wall", int layer = 8) {
        return Make(fmt::format(R"({{ "tag": "{}", "layer": {}, "position": [{}, {}],
            "components": {{ "BoxCollider": {{ "size": [{}, {}] }} }} }})",
                                tag, layer, center.x, center.y, size.x, size.y));
    }

    // Made for designated initializers: a test names only the fields it changes, in the order
    // declared here, and the rest keep these defaults.
    struct Shot {
        std::string kind = "enemyBullet";
        Vector2 from{};
        Vector3 dir = right;
        float speed = 2;
        float range = -1;
        std::string castTag = "Enemy";
    };

    // Its damage is 4.
    static Ref<BulletBase> Launch(const Shot& shot) {
        const auto bullet = BulletBase::Take("prefabs/bullet/" + shot.kind);
        bullet->SetWorldPosition({shot.from, 0});
        bullet->SetCastTag(shot.castTag);
        // Shoot comes last, when the bullet already has its place and its side.
        bullet->Shoot(shot.dir, shot.speed, shot.range, 4);
        return bullet;
    }
    static Ref<BulletBase> Launch() { return Launch(Shot()); }

    static std::vector<Ref<BulletBase>> Flying() {
        auto bullets = Scenes::FindAll<BulletBase>();
        // Bullets that are dying or bursting may still be in the scene, but they no longer count
        // as flying.
        std::erase_if(bullets, [](Ref<BulletBase> bullet) { return !bullet->IsAlive(); });
        return bullets;
    }

    // Of the flying bullets, in whole degrees from 0 to 359, sorted.
    static std::vector<int> Headings() {
        std::vector<int> headings;
        // Adding 360 before the remainder turns negative angles round: -30 becomes 330, and 360
        // becomes 0. Sorting makes the result independent of the order in which the scene lists
        // its bullets.
        for (const auto bullet : Flying()) headings.push_back((std::lround(AngleOf(bullet->direct)) + 360) % 360);
        std::ranges::sort(headings);
        return headings;
    }
};
