// The fixture of the roles' tests: the real player, walls, and enemies that only note their hits.
#pragma once

#include "engine/physics/Collider.h"
#include "game/roles/EnemyRoleProperty.h"
#include "game/roles/minions/SmallRoleEntity.h"
#include "game/roles/player/RolePlayer.h"
#include "support/GameTest.h"

// Hitted replaces the handling of the base and does not call it, so a hit is recorded with all its
// data and costs the dummy no hearts here. The object must also carry a RoleProperty, because
// GetRoleSkinType uses it without a check.
class TargetDummy : public SmallRoleEntity {
public:
    void Hitted(HitInfoStu hit) override { hits.push_back(hit); }
    Ref<RoleProperty> GetRoleProperty() override { return GetComponent<RoleProperty>(); }
    RoleSkinType GetRoleSkinType() override { return GetRoleProperty()->SkinType(); }

    // A copy in the order of the hits, so a test can compare a whole series at once.
    std::vector<float> Damages() const {
        std::vector<float> damages;
        for (const HitInfoStu& hit : hits) damages.push_back(hit.damage);
        return damages;
    }

    std::vector<HitInfoStu> hits;
};

class RolesTest : public GameTest {
protected:
    RolesTest() { GameMgr::AddRoom(SceneObject::Create("room")); }

    static Ref<SceneObject> SpawnAt(std::string_view path, Vector2 position) {
        const Ref<SceneObject> object = Templates::Spawn(path);
        object->GetTransform()->SetPosition({position, 0});
        return object;
    }

    // The constructor does not call this, so tests without a player stay free of one. Until it has
    // run, `player` is empty and Stats, Place and PlaceAt must not be used.
    void SpawnPlayer() {
        player = SpawnAt("prefabs/role/player", {})->GetComponent<RolePlayer>();
        // The cases count from six hearts, whatever the template starts with.
        Stats().SetHeartMax(6);
        Stats().SetHeart(6);
        Step(2);
    }

    // The size is the full extent: a width of 0.2 around x = 0.6 covers 0.5 to 0.7.
    static Ref<SceneObject> Box(Vector2 center, Vector2 size, int layer, std::string tag = {}) {
        const Ref<SceneObject> box = SceneObject::Create("box");
        box->SetLayer(layer);
        box->SetTag(std::move(tag));
        box->GetTransform()->SetPosition({center, 0});
        box->AddComponent<BoxCollider>()->SetSize(size);
        return box;
    }

    static Ref<SceneObject> Wall(Vector2 center, Vector2 size) { return Box(center, size, ConstDefine::BarrierLayer); }

    static Ref<TargetDummy> Enemy(Vector2 position) {
        const Ref<SceneObject> body = Box(position, Vector2(0.2f), ConstDefine::RoleLayerIndex, ConstDefine::EnemyTag);
        // Added before the dummy, which finds it through its base type RoleProperty.
        const Ref<RoleProperty> property = body->AddComponent<EnemyRoleProperty>();
        // Current and greatest number are set together, so the enemy starts with full hearts.
        property->heartNum = property->heartNumMax = 10;
        property->roleCenterTarget = body->GetTransform();
        return body->AddComponent<TargetDummy>();
    }

    RoleProperty& Stats() const { return *player->GetPlayerRoleProperty(); }
    Vector2 Place() const { return player->GetTransform()->Position(); }
    void PlaceAt(Vector2 position) const { player->GetTransform()->SetPosition({position, 0}); }

    Ref<RolePlayer> player;
};
