/*
 * Drives a real level as a player would, with the stick, and takes shortcuts only for placing the
 * player and killing enemies. The longer routes build on the short ones: entering the machine room
 * loads a floor, takes the gun and crosses a door, each step needing the one before.
 */
#include "support/LevelTest.h"

#include "game/core/GameInit.h"
#include "game/core/input/GInputMgr.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RoleInfoMgr.h"

LevelTest::LevelTest() {
    MessageCenter::RegisterResquest("UIWorldDesInfoCtr",
                                    [this](const Payload& msg) { tip = Util::ObjConvertObj<std::string>(msg, 1); });
}

void LevelTest::LoadScene(const std::string& name) {
    GameInit::ClearGameAsset();
    Scenes::Load(name);
    Step(4);
    ASSERT_EQ(Scenes::Current(), name);
}

Ref<RoleProperty> LevelTest::Player() {
    return RoleInfoMgr::GetMainPlayer();
}

std::vector<Ref<RoleProperty>> LevelTest::LivingEnemies() {
    std::vector<Ref<RoleProperty>> roles = Scenes::FindAll<RoleProperty>();
    std::erase_if(roles, [](auto role) { return role->RoleType() != RoleTypeEnum::ENEMY || role->IsDead(); });
    return roles;
}

void LevelTest::PlacePlayer(Vector2 position) {
    Player()->SetRoleWorldPos(Util::WorldPosTranslateZ({position, 0}));
    Step(2);
}

bool LevelTest::WalkTo(Vector2 goal, float seconds) {
    const auto arrived = [&] { return glm::distance(PositionOf(Player()), goal) < 0.08f; };
    // Aims afresh at the goal each frame and gives up once the unscaled clock has run for the
    // given seconds.
    for (const double end = Clock::UnscaledTime() + seconds; !arrived() && Clock::UnscaledTime() < end; Step()) {
        HoldMove(Normalized(goal - PositionOf(Player())));
    }
    // Read before the stick is released, as the release steps another frame.
    const bool there = arrived();
    ReleaseMove();
    return there;
}

void LevelTest::TakeGun() {
    // The rifle's table, from the start's side.
    PlacePlayer({14.2f, 12.1f});
    // Pushes down from above the table until a gun is in hand, for two seconds at most.
    HoldMove({0, -1});
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(PlayerPackage()->CurrentHandGun()); }, 2));
    ReleaseMove();
}

void LevelTest::StepInto(Ref<GDoorCtr> door) {
    PlacePlayer(PositionOf(door) - Vector2(0, 0.5f));
    HoldMove({0, 1});
    // The game pausing is the sign that the door has taken the player.
    EXPECT_TRUE(StepUntil(&GameMgr::GamePause, 3)) << "the door lets nobody through";
    ReleaseMove();
}

void LevelTest::Cross(Ref<GDoorCtr> door) {
    StepInto(door);
    // The old door must be gone and touch input back on; either alone could hold too early.
    EXPECT_TRUE(StepUntil([&] { return !door && GInputMgr::TouchEnable(); }, 3)) << "the next room does not start";
}

void LevelTest::Kill(Ref<RoleProperty> enemy) {
    // Strikes again each frame until the enemy counts as dead.
    const auto struckDead = [&] {
        enemy->GetComponent<IRoleActionListen>()->Hitted({.enemyRole = Player(), .damage = 1000});
        return enemy->IsDead();
    };
    EXPECT_TRUE(StepUntil(struckDead)) << enemy->Path();
}

bool LevelTest::ClearRoom() {
    // Looks for enemies anew each second, as more may appear, for at most 60 rounds.
    for (int seconds = 0; seconds < 60 && !GameMgr::CanOpenDoor(); ++seconds) {
        StepSeconds(1);
        for (const Ref<RoleProperty> enemy : LivingEnemies()) {
            // Killing one steps frames, in which another on the list may vanish.
            if (enemy) Kill(enemy);
        }
    }
    return GameMgr::CanOpenDoor();
}

void LevelTest::EnterMachineRoom() {
    LoadScene("FirstFloor");
    Player()->SetGodMode(true);
    TakeGun();
    const Ref<GDoorCtr> door = Doors().front();
    // Set before crossing, since the room behind the door is checked by name below.
    door->SetSkill("fix");
    Cross(door);
    ASSERT_EQ(GameMgr::CurrentRoom()->Name(), "room_fit");
    StepSeconds(0.5f);
}

Ref<GProsthesisAbs> LevelTest::GiveItem(const std::string& id) {
    return GiveItem(Templates::Spawn("prefabs/prosthesis/" + id));
}

Ref<GProsthesisAbs> LevelTest::GiveItem(Ref<SceneObject> made, Ref<RoleProperty> wearer) {
    const auto item = made->GetComponent<GProsthesisAbs>();
    item->SetRoleProperty(wearer);
    item->SetRolePackage(wearer->GetComponent<RolePackage>());
    item->SetGoodsDepID(wearer->GetTransform()->Id());
    item->PickUp();
    wearer->GetComponent<RolePackage>()->AddProsthesis(item);
    return item;
}
