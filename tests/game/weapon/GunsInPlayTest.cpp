// The guns in the real player's hands, worked by the sticks.
#include <numeric>

#include "game/bullet/ShootingRange.h"
#include "game/roles/player/RolePlayer.h"
#include "game/weapon/IndWeaponBase.h"

namespace {

class GunsInPlayTest : public ShootingRange, public testing::WithParamInterface<std::string> {
protected:
    // The player is a member initialised before this body runs, so it is already there for these
    // two frames.
    GunsInPlayTest() { Step(2); }

    Ref<GWeaponBase> InHand() const { return player->Package()->CurrentHandGun(); }

    Ref<IndWeaponBase> OfferAt(const std::string& id, Vector2 position) {
        // The gun is a child of its table, so placing the table places the gun.
        const auto table = Templates::Spawn("prefabs/gun/gunTable_" + id);
        table->GetTransform()->SetPosition({position, 0});
        return table->GetComponentInChildren<IndWeaponBase>();
    }

    bool WalkUntilHolding(Vector2 direction, Ref<IndWeaponBase> gun) {
        HoldMove(direction);
        const bool holding = StepUntil([&] { return InHand() == gun; }, 3);
        // The stick is let go even when the gun was not reached, so a failed walk does not carry
        // on into the next step.
        ReleaseMove();
        return holding;
    }

    void Walk(Vector2 direction, float seconds) {
        HoldMove(direction);
        StepSeconds(seconds);
        ReleaseMove();
    }

    Ref<RolePlayer> player = Templates::Spawn("prefabs/role/player")->GetComponent<RolePlayer>();
};

TEST_P(GunsInPlayTest, ItIsTakenFromItsTableFiredEmptiedReloadedSwappedAndRetaken) {
    const int& reloads = CountMessages("PlayerReloadGun");
    const auto gun = OfferAt(GetParam(), {1, 0});
    // In the pistol's own run both guns are pistols; InHand compares the objects, not their ids.
    const auto other = OfferAt("pistol", {3, 0});
    ASSERT_TRUE(WalkUntilHolding({1, 0}, gun));

    const auto target = MakeDummy(Vector2(player->GetTransform()->Position()) + Vector2(0, 1.2f));
    target->GetComponent<BoxCollider>()->SetSize({0.4f, 0.4f});
    HoldAim({0, 1});
    constexpr float seconds = 20;
    StepSeconds(seconds / 2);
    player->GetTransform()->SetPosition({0.7f, 0, 0});  // Against the recoil.
    StepSeconds(seconds / 2);
    ReleaseAim();
    const float damage = std::accumulate(target->damages.begin(), target->damages.end(), 0.0f);
    // Over 20 seconds this means more than 90 and less than 190 damage in total.
    EXPECT_THAT(damage / seconds, testing::AllOf(testing::Gt(4.5f), testing::Lt(9.5f))) << "each is worth taking";
    // The sniper fires from its reserve and sends no reload message.
    EXPECT_EQ(reloads > 0, GetParam() != "sniper");
    target->SetActive(false);

    StepSeconds(2);
    player->GetTransform()->SetPosition({2, 0, 0});
    ASSERT_TRUE(WalkUntilHolding({1, 0}, other));
    StepSeconds(2);
    EXPECT_EQ(InHand(), other) << "standing on the old gun does not swap back";
    EXPECT_EQ(gun->State(), GoodState::FREE);

    // Since standing on the gun does not take it, the player walks away to the left and comes
    // back.
    Walk({-1, 0}, 0.8f);
    ASSERT_TRUE(WalkUntilHolding({1, 0}, gun));
    // Counted from here, so the shots can come from the retaken gun alone.
    const int& shots = CountMessages("WeaponShootBegin");
    HoldAim({-1, 0});
    StepSeconds(2);
    EXPECT_GT(shots, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGun, GunsInPlayTest, testing::Values("pistol", "rifle", "shotgun", "sniper"),
                         [](const auto& info) { return info.param; });

}  // namespace
