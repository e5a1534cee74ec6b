/*
 * Drives the machines of the machine room as a player would, by standing at their pads and
 * pressing the key, and checks the shelf, payments, coins, screens and tips. Payments and opened
 * screens are read from recorded messages, goods and coins from the scene, and texts from the
 * machine's labels. Most steps are followed by a wait, because the machines work over time: a sale
 * depends on the screen having finished and on the door being closed again.
 */
#include "engine/ui/Label.h"
#include "game/core/data/GAssetMgr.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesis/machines/MachineBuild.h"
#include "game/prosthesis/machines/MachineDecompose.h"
#include "game/prosthesis/machines/MachineDismantle.h"
#include "support/LevelTest.h"

namespace {

// In the machine room, with a gun.
class MachinesTest : public LevelTest {
protected:
    void SetUp() override { EnterMachineRoom(); }

    static Ref<MachineBuild> Vending() { return Scenes::Find<MachineBuild>(); }
    static std::string TextOf(Ref<Component> machine, std::string_view path) {
        return machine->GetTransform()->Find(path)->GetComponent<Label>()->Text();
    }
    // What has been bought, and lies in the room.
    static Ref<GGoodsBase> Bought(const std::string& id) {
        // Gives the first match, or an empty Ref when none lies free. With two free goods of the
        // same ID it cannot tell them apart.
        for (const Ref<GGoodsBase> goods : Scenes::FindAll<GGoodsBase>()) {
            if (goods->ID == id && goods->ActiveInHierarchy() && goods->State() == GoodState::FREE) return goods;
        }
        return {};
    }
    static Vector2 PadOf(Ref<MachineBuild> machine, std::string_view path) {
        // A little below the pad's centre. Callers subtract a further 1 from the height to step
        // the player away from it.
        return PositionOf(machine->GetTransform()->Find(path)) - Vector2(0, 0.06f);
    }
};

TEST_F(MachinesTest, TheShelfPagesThreeAtATimeAndStopsAtItsEnds) {
    const auto machine = Vending();
    const int stock = std::ssize(machine->GetTransform()->Find("window/shelf")->Children());
    EXPECT_GE(stock, 6);
    EXPECT_LE(stock, 9);
    // Rounds up, so a page that is not full still counts: 7 goods give 9 / 3 = 3 pages, 6 give 8 /
    // 3 = 2.
    EXPECT_EQ(machine->PageCount(), (stock + 2) / 3);

    PlacePlayer(PadOf(machine, "touchRight"));
    // Four presses are more than the longest shelf allows. With 3 pages the expected pages are 1,
    // 2, 2, 2, and with 2 pages 1, 1, 1, 1.
    for (int page = 1; page <= 4; ++page) {
        PressKey(KeyCode::E);
        StepSeconds(1.1f);
        EXPECT_EQ(machine->Page(), std::min(page, machine->PageCount() - 1));
    }
    PlacePlayer(PadOf(machine, "touchLeft"));
    // Starts from the last page and makes one press too many: with 3 pages, page runs 1, 0, -1 and
    // the machine must show 1, 0, 0.
    for (int page = machine->PageCount() - 2; page >= -1; --page) {
        PressKey(KeyCode::E);
        StepSeconds(1.1f);
        EXPECT_EQ(machine->Page(), std::max(page, 0));
    }
}

TEST_F(MachinesTest, SellsForCoinsAgainAndAgainButNotOnCredit) {
    const auto machine = Vending();
    const auto shelf = machine->GetTransform()->Find("window/shelf");
    const auto& paid = RecordMessages<int>("PlayerGetCoin");
    const std::string id = shelf->Child(1)->Name();
    const int price = GAssetMgr::GetGoodsInfo(id)->price;

    // One coin short, to test the limit from below; the exact price follows further down.
    PlayerPackage()->SetMoney(price - 1);
    PlacePlayer(PadOf(machine, "touch/1"));
    // Gives the screen time to show the name and the price, before which a press sells nothing.
    StepSeconds(1);
    EXPECT_EQ(TextOf(machine, "canvas/des/top/Text"), GAssetMgr::GetIntStr("goods_" + id + "_name"));
    EXPECT_EQ(TextOf(machine, "canvas/des/top/moy"), std::to_string(price));
    PressKey(KeyCode::E);
    StepSeconds(2);
    EXPECT_EQ(Logged("money is not enought"), 1);
    EXPECT_EQ(PlayerPackage()->Money(), price - 1);
    EXPECT_TRUE(shelf->Child(1)->ActiveSelf());

    // With exactly the price the goods falls out, to be picked up like any other. The player steps back, so as not to
    // take it on contact.
    PlayerPackage()->SetMoney(price);
    PressKey(KeyCode::E);
    // The place on the shelf empties within a second of the press, and the test cannot go on
    // without it, hence the assertion.
    ASSERT_TRUE(StepUntil([&] { return !shelf->Child(1)->ActiveSelf(); }, 1));
    Step();
    EXPECT_FALSE(machine->GetTransform()->Find("canvas/des")->ActiveSelf()) << "the sold goods is no longer described";
    PlacePlayer(PadOf(machine, "touch/1") - Vector2(0, 1));
    StepSeconds(2);
    EXPECT_EQ(PlayerPackage()->Money(), 0);
    // A payment is recorded as a negative number of coins. The single entry also shows that the
    // refused attempt paid nothing.
    EXPECT_THAT(paid, testing::ElementsAre(-price));
    EXPECT_FALSE(shelf->Child(1)->ActiveSelf());
    const auto bought = Bought(id);
    ASSERT_TRUE(bought);
    EXPECT_LT(PositionOf(bought).y, PositionOf(machine).y) << "in front of the machine";

    // A sold place sells nothing more, and nothing sells while the door is open.
    PlacePlayer(PadOf(machine, "touch/1"));
    PressKey(KeyCode::E);
    StepSeconds(2);
    EXPECT_THAT(paid, testing::ElementsAre(-price));
    // Enough money for what follows, so that lack of it cannot be what stops a sale.
    PlayerPackage()->SetMoney(1000);
    PlacePlayer(PadOf(machine, "touch/0"));
    StepSeconds(1);
    PressKey(KeyCode::E);
    PlacePlayer(PadOf(machine, "touch/2"));
    PressKey(KeyCode::E);
    // The first sale and the one at place 0 make two. The press at place 2 came right after and
    // must not have been paid.
    EXPECT_EQ(paid.size(), 2u);

    // Goods that are taken before they have fallen hold up no further sale.
    const Ref<GGoodsBase> taken = Bought(shelf->Child(0)->Name());
    ASSERT_TRUE(taken);
    // The catch is called directly, before the goods have finished falling, and then they are
    // hidden as if taken. A machine that waited for them to land would stay blocked for the next
    // sale.
    taken->ColliderCatch({Player()->GetTransform(), taken->GetTransform()});
    taken->GetSceneObject()->SetActive(false);
    StepSeconds(2);
    PressKey(KeyCode::E);
    StepSeconds(2);
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_FALSE(shelf->Child(2)->ActiveSelf());
}

TEST_F(MachinesTest, SellsNothingBeforeItsScreenHasShownTheNameAndThePrice) {
    const auto machine = Vending();
    const auto shelf = machine->GetTransform()->Find("window/shelf");
    const auto& paid = RecordMessages<int>("PlayerGetCoin");
    PlayerPackage()->SetMoney(1000);

    // Pressed on arrival, and while the price is still being typed.
    PlacePlayer(PadOf(machine, "touch/1"));
    // The price label is looked at before each press, so no press is made once the price has begun
    // to appear. At most three are made, 0.1 seconds apart.
    for (int press = 0; press < 3 && TextOf(machine, "canvas/des/top/moy").empty(); ++press) {
        PressKey(KeyCode::E);
        StepSeconds(0.1f);
    }
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(shelf->Child(1)->ActiveSelf());

    // The same press at the same place now sells, so it was the unfinished screen that held the
    // earlier ones back.
    StepSeconds(1);
    PressKey(KeyCode::E);
    StepSeconds(0.5f);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(MachinesTest, TheShredderPaysHalfThePriceInCoinsOverThreeSeconds) {
    const auto coinsOut = [] {
        return std::ranges::count_if(Scenes::FindAll<CoinEntity>(), [](auto coin) { return coin->ActiveSelf(); });
    };
    // Pairs of price and coins: half the price rounded down, so 7 gives 3, but at least one coin
    // for a price of 1, and none for 0.
    for (const auto& [price, coins] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {7, 3}, {20, 10}, {0, 0}}) {
        SCOPED_TRACE(price);
        const auto item = Make(R"({ "extends": "prefabs/common/item/goods",
            "components": { "PassivitySkillProp": { "ID": "testItem", "price": )" +
                               std::to_string(price) + " } } }");
        MessageCenter::MessageDispatch("MachineProsthesisRemoved", {item->GetComponent<GProsthesisAbs>()});

        // When each coin comes out, after the item has gone in.
        std::vector<float> times;
        for (int tenth = 1; tenth <= 50; ++tenth) {
            StepSeconds(0.1f);
            // Notes the current time once for each coin that is new since the last look, so two
            // coins within the same tenth get the same time. The count is read once per tenth, and
            // it relies on coins staying active while they are out.
            for (auto out = coinsOut(); std::ssize(times) < out;) times.push_back(tenth / 10.0f);
        }
        ASSERT_EQ(std::ssize(times), coins);
        EXPECT_FALSE(item->ActiveSelf()) << "it is swallowed";
        if (coins > 0) {
            // The item takes 1.4 seconds to go in, and then the coins come at intervals of 3 /
            // coins. With 10 coins the first is due at 1.7 and the last at 4.4; a single coin is
            // both and comes at 4.4. The margin covers the tenth of a second between looks.
            EXPECT_NEAR(times.front(), 1.4f + 3.0f / coins, 0.11f);
            EXPECT_NEAR(times.back(), 4.4f, 0.11f);
        }
        // Hides this round's coins, as coinsOut would otherwise count them for the next price.
        for (const Ref<CoinEntity> coin : Scenes::FindAll<CoinEntity>()) coin->GetSceneObject()->SetActive(false);
    }
}

TEST_F(MachinesTest, StandingAtARecyclingMachineOpensItsScreenOnce) {
    const auto& views = RecordMessages<std::string>("CtrUIViewByName");
    for (const Ref<Component> machine :
         std::vector<Ref<Component>>{Scenes::Find<MachineDecompose>(), Scenes::Find<MachineDismantle>()}) {
        PlacePlayer(PositionOf(machine) - Vector2(0, 0.1f));
        // A full second at the machine and another away from it. A machine that sent its message
        // again on each step would make the list longer than the two entries per machine expected
        // below.
        StepSeconds(1);
        PlacePlayer(PositionOf(machine) - Vector2(0, 1));
        StepSeconds(1);
    }
    EXPECT_THAT(views,
                testing::ElementsAre("decomposeMachine", "decomposeMachine", "dismantleMachine", "dismantleMachine"));
}

TEST_F(MachinesTest, EachMachineExplainsItselfOnlyOnTheFirstVisit) {
    const std::vector<std::pair<Vector2, const char*>> machines = {
        {PadOf(Vending(), "touch/1"), "teach_firstFitRoom_buy"},
        {PositionOf(Scenes::Find<MachineDecompose>()) - Vector2(0, 0.1f), "teach_firstFitRoom_equip"},
        {PositionOf(Scenes::Find<MachineDismantle>()) - Vector2(0, 0.1f), "teach_firstFitRoom_package"}};
    const auto visit = [&](Vector2 spot) {
        PlacePlayer(spot);
        StepSeconds(0.5f);
        // A copy, because tip is expected to be empty by the time the function returns.
        const std::string shown = tip;
        PlacePlayer(spot - Vector2(0, 1.2f));
        StepSeconds(0.5f);
        EXPECT_EQ(tip, "") << "it closes on leaving";
        return shown;
    };
    for (const auto& [spot, key] : machines) EXPECT_EQ(visit(spot), GAssetMgr::GetIntStr(key));

    // Before this call each machine had to show its tip; after it, the same three visits must show
    // none.
    GameMgr::CrossFitRoom();
    for (const auto& [spot, key] : machines) EXPECT_EQ(visit(spot), "");
}

TEST_F(MachinesTest, TheScreenFollowsAChangeOfLanguage) {
    const auto machine = Vending();
    const std::string id = machine->GetTransform()->Find("window/shelf")->Child(1)->Name();
    PlacePlayer(PadOf(machine, "touch/1"));
    StepSeconds(1);
    // Two languages are tried, so whichever was set at the start, at least one of the rounds is a
    // real change. The player stays on the pad, so the description remains open throughout.
    for (const char* language : {"EN", "CN"}) {
        // The language is set before the message goes out, so that whoever answers the message
        // already reads the new strings.
        GAssetMgr::SetIntCode(language);
        MessageCenter::MessageDispatch("ChangeLanguage", {language});
        StepSeconds(1);
        EXPECT_EQ(TextOf(machine, "canvas/des/top/Text"), GAssetMgr::GetIntStr("goods_" + id + "_name"));
        EXPECT_EQ(TextOf(machine, "canvas/des/top/des"), GAssetMgr::GetIntStr("goods_" + id + "_des"));
    }
}

}  // namespace
