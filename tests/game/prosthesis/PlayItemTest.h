// The fixture of the tests of items and skills that act in play: the item fixture, with enemies, their bullets and the
// buttons of the display.
#pragma once

#include "engine/ui/Canvas.h"
#include "game/bullet/BulletBase.h"
#include "game/prosthesis/ItemTest.h"
#include "game/ui/base/UICamera.h"

class PlayItemTest : public ItemTest {
public:
    Ref<RoleProperty> Scout(Vector2 offset) {
        const auto enemy = Templates::Spawn("prefabs/enemy/scout");
        GameMgr::AddEntityToRoom(enemy);
        enemy->GetTransform()->SetPosition(Util::WorldPosTranslateZ({PositionOf(Player()) + offset, 0}));
        Step();
        return enemy->GetComponent<RoleProperty>();
    }

    // An enemy's shot, flying away from the player so that it hits nothing.
    Ref<BulletBase> EnemyBullet(Vector2 offset, float speed = 1, Ref<RoleProperty> owner = {}) {
        const Ref<BulletBase> bullet = BulletBase::Take("prefabs/bullet/enemyBullet");
        bullet->SetWorldPosition({PositionOf(Player()) + offset, 0});
        bullet->SetCastTag(ConstDefine::PlayerTag);
        bullet->SetOwner(owner);
        bullet->Shoot(Vector3(Normalized(offset), 0), speed, -1, 1);
        return bullet;
    }

    static Ref<Transform> Node(std::string_view path) { return UICamera::mCamera->GetTransform()->Find(path); }
    static Vector2 PixelOf(std::string_view path) {
        return Canvas::WorldToScreen(RectNode::Of(*Node(path))->WorldBounds().Center());
    }

    static constexpr const char* skillButton = "hud/skill/main/box";
    static constexpr const char* keyItemButton = "hud/touchUI/main/keyItem/button";
};
