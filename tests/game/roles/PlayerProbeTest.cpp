/*
 * Follows what the player touches: trigger areas, guns, worn items and coins, and how they enter
 * and leave the package. Goods are spawned at the player's feet and picked up by stepping the
 * game, not by a direct call, except where a test swaps guns itself. The recurring rule is that
 * something just put down is not picked up again until the player has really left it. The last
 * test looks at the registry that maps role ids to packages.
 */
#include "RolesTest.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RoleInteractionMsgTool.h"
#include "game/weapon/IndWeaponBase.h"

namespace {

using testing::ElementsAre;

class PlayerProbe : public RolesTest {
protected:
    PlayerProbe() { SpawnPlayer(); }

    Ref<GWeaponBase> InHand() const { return player->Package()->CurrentHandGun(); }

    // Two steps give the player time to notice the gun. On return it is normally in hand, unless a
    // reload made the player refuse it.
    Ref<IndWeaponBase> GunAtFeet(const std::string& id) {
        const Ref<IndWeaponBase> gun = SpawnAt("prefabs/gun/" + id, Place())->GetComponent<IndWeaponBase>();
        Step(2);
        return gun;
    }

    Ref<GProsthesisAbs> ItemAtFeet(const std::string& id) {
        const auto item = SpawnAt("prefabs/prosthesis/" + id, Place())->GetComponent<GProsthesisAbs>();
        Step(2);
        return item;
    }

    // The step far away is what registers the leaving. Moving there and back within one frame
    // would go unnoticed, and goods that were put down would stay refused. The place is 0.1 below
    // the goods so that they lie within reach of the body.
    void LeaveAndStepOn(Ref<Component> goods) {
        PlaceAt({5, 5});
        Step();
        PlaceAt(Vector2(goods->GetTransform()->Position()) - Vector2(0, 0.1f));
        Step();
    }
};

// Registering the same name again replaces the handler, so the first one is never heard. Five
// steps inside still give one touch, and the grandchild at the same spot adds none. Switching the
// tool off while the player stands inside counts as leaving and gives the last "out".
TEST_F(PlayerProbe, AnAreaHearsOneTouchAndOneUntouchAVisitAndAGrandchildNone) {
    const Ref<RoleInteractionMsgTool> tool = MakeWith<RoleInteractionMsgTool>();
    const Ref<Transform> mat = Box({2, 0}, Vector2(1), 0, "Trigger")->GetTransform();
    const Ref<Transform> deeper = Box({2, 0}, Vector2(1), 0, "BoxTrigger")->GetTransform();
    mat->SetParent(tool->GetTransform());
    deeper->SetParent(mat);

    std::string heard;
    tool->RegisterTouchMsg("box", [&](const Payload&) { heard += "replaced "; });
    tool->RegisterTouchMsg("box", [&](const Payload&) { heard += "in "; });
    tool->RegisterUnTouchMsg("box", [&](const Payload&) { heard += "out "; });
    for (const float x : {2, 0, 2}) {
        PlaceAt({x, 0});
        Step(5);
    }
    tool->SetActive(false);
    Step();
    EXPECT_EQ(heard, "in out in out ");
}

TEST_F(PlayerProbe, AGunThatWasPutDownIsTakenAgainOnlyAfterLeavingIt) {
    const auto& taken = RecordMessages<Ref<IndWeaponBase>>("PlayerHoldGun");
    const Ref<IndWeaponBase> pistol = GunAtFeet("pistol");
    const Ref<IndWeaponBase> rifle = GunAtFeet("rifle");
    // Taking the rifle puts the pistol down. The place is renewed every frame for three seconds,
    // so that the player stays on the pistol even while it moves.
    for (int frame = 0; frame < 180; ++frame) {
        PlaceAt(Vector2(pistol->GetTransform()->Position()) - Vector2(0, 0.1f));
        Step();
    }
    EXPECT_THAT(taken, ElementsAre(pistol, rifle));

    LeaveAndStepOn(pistol);
    StepSeconds(3);
    EXPECT_THAT(taken, ElementsAre(pistol, rifle, pistol));
    // There is room for one gun here, so the rifle was put down in exchange and now lies at the
    // feet without being taken.
    EXPECT_THAT(player->Package()->Weapons(), ElementsAre(pistol));
}

// A shotgun's kick takes the player a few hundredths off the gun it just put down, and walking takes it back on.
TEST_F(PlayerProbe, AGunThatWasPutDownStaysDownThroughANudgeOffItAndBack) {
    const auto& taken = RecordMessages<Ref<IndWeaponBase>>("PlayerHoldGun");
    const Ref<IndWeaponBase> pistol = GunAtFeet("pistol");
    const Ref<IndWeaponBase> rifle = GunAtFeet("rifle");
    // Lets the pistol come to rest, because its position is read only once below.
    StepSeconds(2);
    const Vector2 onIt = Vector2(pistol->GetTransform()->Position()) - Vector2(0, 0.1f);
    for (const float nudge : {0.14f, 0.2f}) {
        PlaceAt(onIt - Vector2(nudge, 0));
        Step(5);
        PlaceAt(onIt);
        Step(5);
    }
    EXPECT_THAT(taken, ElementsAre(pistol, rifle));
    EXPECT_EQ(InHand(), rifle);
}

// A refusal is not the same as putting down: the rifle at the feet is taken once the reload ends,
// without the player stepping away first.
TEST_F(PlayerProbe, AGunRefusedDuringAReloadIsTakenAfterIt) {
    const Ref<IndWeaponBase> pistol = GunAtFeet("pistol");
    pistol->SetBulletClipCount(0);
    PressKey(KeyCode::R);
    const Ref<IndWeaponBase> rifle = GunAtFeet("rifle");
    EXPECT_EQ(InHand(), pistol);
    EXPECT_TRUE(StepUntil([&] { return InHand() == rifle; }));
}

// The count of two is the shotgun and the rifle. In three more seconds the player stands on both
// the table and the discarded shotgun, and neither is taken again.
TEST_F(PlayerProbe, ATableHandsItsGunOverOnce) {
    const int& taken = CountMessages("PlayerGetGun");
    SpawnAt("prefabs/gun/gunTable_shotgun", Place());
    StepSeconds(1);
    GunAtFeet("rifle");
    StepSeconds(3);
    EXPECT_EQ(InHand()->GunID(), "rifle");
    EXPECT_EQ(taken, 2);
}

// The bonus of the worn items is put on when a gun is taken in hand and removed when it leaves.
// The comparison with own and fitted is exact on every swap, so a bonus that stayed behind or was
// added twice would show.
TEST_F(PlayerProbe, SwappedGunsDoNotGrowByTheWornItems) {
    const Ref<IndWeaponBase> pistol = GunAtFeet("pistol");
    const float own = pistol->Damage();
    ItemAtFeet("pistonArm");
    ItemAtFeet("pistonArm");
    player->Package()->EquipAllPro();
    EXPECT_EQ(player->Package()->GetEquipProsthesisCountByID("pistonArm"), 2);
    const float fitted = pistol->Damage();
    EXPECT_GT(fitted, own);

    const Ref<IndWeaponBase> rifle = GunAtFeet("rifle");
    for (int swap = 0; swap < 3; ++swap) {
        EXPECT_EQ(pistol->Damage(), own);
        player->GetWeapon(pistol);
        EXPECT_EQ(pistol->Damage(), fitted);
        player->GetWeapon(rifle);
    }
}

TEST_F(PlayerProbe, ADroppedItemLeavesTheBodyAndCanBeFetchedAgain) {
    RolePackage& package = *player->Package();
    const float speed = Stats().MoveSpeed();
    const Ref<GProsthesisAbs> worn = ItemAtFeet("springLegs");
    const Ref<GProsthesisAbs> carried = ItemAtFeet("springLegs");
    package.EquipPro("springLegs", 3);
    // Of two items with the same id, the first one picked up is the one put on.
    EXPECT_EQ(package.GetEquipProBySite(3), worn);
    const float fitted = Stats().MoveSpeed();
    EXPECT_GT(fitted, speed);

    MessageCenter::MessageDispatch("MachineTakeProsthesisRemove", {carried, Vector3()});
    StepSeconds(1);
    EXPECT_FALSE(package.IsMineProsthesis(carried)) << "it lies at the player's feet";
    LeaveAndStepOn(carried);
    // The list holds only what is carried. The worn pair is not in it, although it still belongs
    // to the player.
    EXPECT_THAT(package.Prosthesis(), ElementsAre(carried));

    MessageCenter::MessageDispatch("MachineTakeProsthesisDrop", {carried, Vector3(1, 0, 0)});
    // Dropping the carried pair must leave the speed alone, and dropping the worn one must bring
    // back exactly the starting value. The opposite directions keep the two apart on the ground.
    EXPECT_EQ(Stats().MoveSpeed(), fitted);
    MessageCenter::MessageDispatch("MachineTakeProsthesisDrop", {worn, Vector3(-1, 0, 0)});
    EXPECT_EQ(Stats().MoveSpeed(), speed);
    StepSeconds(3);
    EXPECT_TRUE(package.Prosthesis().empty());
    LeaveAndStepOn(worn);
    EXPECT_TRUE(package.IsMineProsthesis(worn));
}

TEST_F(PlayerProbe, CollectsCoins) {
    Util::CreateCoin({0.5f, 0, 0});
    EXPECT_TRUE(StepUntil([&] { return player->Package()->Money() == 1; }));
}

TEST_F(PlayerProbe, ACoinThatHasFlownFastStopsAtThePlayerInsteadOfPassingIt) {
    const Ref<Transform> coin = Util::CreateCoin({0.5f, 0, 0})->GetTransform();
    ASSERT_TRUE(StepUntil([&] { return coin->GetComponent<CoinEntity>()->ColliderEnable(); }));
    // Kept just out of reach for two seconds, by then it covers some 0.4 a frame.
    for (int frame = 0; frame < 120; ++frame) {
        PlaceAt(Vector2(coin->Position()) - Vector2(0.9f, 0));
        Step();
    }
    ASSERT_EQ(player->Package()->Money(), 0);

    // The coin now moves about 0.4 a frame and the player is 0.3 away, so one step would carry it
    // past. It has to be caught on the way, and the following second shows that it pays only once.
    PlaceAt(Vector2(coin->Position()) - Vector2(0.3f, 0));
    Step();
    EXPECT_EQ(player->Package()->Money(), 1);
    StepSeconds(1);
    EXPECT_EQ(player->Package()->Money(), 1);
}

// Clear drops the packages but keeps the main player's id. Only destroying the player resets it to
// 0, and input held after that finds no player to move.
TEST_F(PlayerProbe, TheRegistryKeepsItsMainPlayerThroughAClear) {
    const int id = player->GetRoleID();
    EXPECT_EQ(RoleInfoMgr::GetRolePackage(id), player->Package());
    RoleInfoMgr::Clear();
    EXPECT_FALSE(RoleInfoMgr::GetRolePackage(id));
    EXPECT_EQ(RoleInfoMgr::GetMainPlayerID(), id);
    player->GetSceneObject()->Destroy();
    HoldMove({1, 0});
    EXPECT_EQ(RoleInfoMgr::GetMainPlayerID(), 0);
}

}  // namespace
