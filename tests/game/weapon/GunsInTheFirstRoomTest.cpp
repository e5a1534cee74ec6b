// Each gun in the room where a run begins, worked by the sticks of the real player: taken from its table, fired at a
// target until it has been emptied and reloaded, left for another gun, and taken again from the floor.
#include "game/bullet/ShootingRange.h"
#include "game/weapon/GGunTable.h"
#include "game/weapon/IndWeaponBase.h"
#include "support/LevelTest.h"

namespace {

// Beside the room's three tables, where a fourth one fits.
constexpr Vector2 sniperTableAt{11.4f, 11.3f};
// Clear of tables, fixtures and the emblem, with floor for a target 1.2 below.
constexpr Vector2 firingPoint{12.2f, 13.4f};

class GunsInTheFirstRoomTest : public LevelTest, public testing::WithParamInterface<std::string> {
protected:
    GunsInTheFirstRoomTest() {
        LoadScene("FirstFloor");
        Templates::Spawn("prefabs/gun/gunTable_sniper")->GetTransform()->SetPosition({sniperTableAt, 0});
        Step();
    }

    static Ref<GWeaponBase> InHand() { return PlayerPackage()->CurrentHandGun(); }

    static Ref<IndWeaponBase> OnItsTable(const std::string& id) {
        for (const Ref<GGunTable> table : Scenes::FindAll<GGunTable>()) {
            const auto gun = table->GetComponentInChildren<IndWeaponBase>();
            if (gun && gun->GunID() == id) return gun;
        }
        return {};
    }

    // Walks up to it from below.
    bool Take(Ref<IndWeaponBase> gun) {
        PlacePlayer(PositionOf(gun) - Vector2(0, 0.6f));
        HoldMove({0, 1});
        const bool holding = StepUntil([&] { return InHand() == gun; }, 3);
        ReleaseMove();
        return holding;
    }

    Ref<Dummy> MakeTarget(Vector2 at) {
        const auto object = Make(fmt::format(R"({{ "tag": "Enemy", "layer": 14, "position": [{}, {}], "components": {{
            "BoxCollider": {{ "size": 0.4 }}, "RoleProperty": {{ "roleType": "ENEMY" }} }} }})",
                                             at.x, at.y));
        return object->AddComponent<Dummy>();
    }

    // Aims straight down for that long, and stands its ground against the kick.
    void FireDown(float seconds) {
        PlacePlayer(firingPoint);
        HoldAim({0, -1});
        for (float fired = 0; fired < seconds; fired += 1) {
            StepSeconds(1);
            Player()->SetRoleWorldPos(Util::WorldPosTranslateZ({firingPoint, 0}));
        }
        ReleaseAim();
    }
};

TEST_P(GunsInTheFirstRoomTest, ItIsTakenFiredEmptiedReloadedLeftAndTakenAgain) {
    const int& reloads = CountMessages("PlayerReloadGun");
    const auto gun = OnItsTable(GetParam());
    const auto other = OnItsTable(GetParam() == "pistol" ? "rifle" : "pistol");
    ASSERT_TRUE(gun && other);
    ASSERT_TRUE(Take(gun));

    const auto target = MakeTarget(firingPoint - Vector2(0, 1.2f));
    FireDown(12);
    EXPECT_GT(target->damages.size(), 5u);
    EXPECT_EQ(reloads > 0, GetParam() != "sniper") << "all but the sniper rifle are emptied and reloaded";
    target->SetActive(false);

    ASSERT_TRUE(Take(other));
    StepSeconds(1.5f);
    EXPECT_EQ(gun->State(), GoodState::FREE) << "it lies on the floor of the room";

    const Vector2 lying = PositionOf(gun);
    ASSERT_TRUE(WalkTo(lying - Vector2(0.9f, 0)));
    HoldMove({1, 0});
    EXPECT_TRUE(StepUntil([&] { return InHand() == gun; }, 3)) << "it is taken again from the floor";
    ReleaseMove();

    const int& shots = CountMessages("WeaponShootBegin");
    FireDown(2);
    EXPECT_GT(shots, 0);
    EXPECT_EQ(other->State(), GoodState::FREE);
}

INSTANTIATE_TEST_SUITE_P(EveryGun, GunsInTheFirstRoomTest, testing::Values("pistol", "rifle", "shotgun", "sniper"),
                         [](const auto& info) { return info.param; });

}  // namespace
