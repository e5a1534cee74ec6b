/*
 * Follows a player's death to either a revival or the end of the run, with adverts answered by a
 * scripted or a local service. One fixture puts a lone player in an empty scene and sends the
 * messages itself; the other loads a level and taps the buttons of the advert view. Messages carry
 * the flow: RoleDie starts it, GameOverStart brings the offer, GameAdsRewardArrived revives and
 * GameOverFinish ends the run. Where a scripted service is used, it is installed first and
 * UIGameAds is then initialised again to take it up.
 */
#include <thread>

#include "ScriptedServices.h"
#include "engine/ui/UiGroup.h"
#include "game/core/screen/ImageEffect.h"
#include "game/platform/FullScreenAD.h"
#include "game/platform/LocalAdverts.h"
#include "game/platform/RewardAD.h"
#include "game/platform/UIGameAds.h"
#include "game/roles/IRoleActionListen.h"
#include "support/ViewTest.h"

namespace {

// The death flow and the advert controllers, with a player alone in an empty scene.
class AdvertFlowTest : public GameTest {
protected:
    Ref<RoleProperty> MakePlayer() {
        const auto player = Templates::Spawn("prefabs/role/player")->GetComponent<RoleProperty>();
        Step();
        return player;
    }

    // The heart goes to 0 before the message, so whoever hears RoleDie finds the player already
    // without hearts.
    static void Kill(Ref<RoleProperty> player) {
        player->SetHeart(0);
        MessageCenter::MessageDispatch("RoleDie", {player, nullptr, nullptr});
    }

    // Starts the view's service again, now a scripted one.
    Ref<ScriptedAdverts> UseScriptedAdverts(bool startsWell = true) {
        // The order matters: the service must be in place before Init asks for it. It reads
        // startsWell one frame after its start, and the two steps leave room for that answer.
        const auto adverts = ScriptedAdverts::Install();
        adverts->startsWell = startsWell;
        Scenes::Find<UIGameAds>(Inactive::Include)->Init();
        Step(2);
        return adverts;
    }

    const Ref<GlowEffect> glow = Make(R"({"components": {"Camera": {}, "GlowEffect": {},
        "ImageEffect": {"glowEffect": "."}}})")
                                     ->GetComponent<GlowEffect>();
};

// The view on the persistent canvas, in a level.
class AdvertViewTest : public ViewTest {
protected:
    AdvertViewTest() {
        LoadScene("FirstFloor");
        TakeGun();
    }

    Ref<ScriptedAdverts> UseScriptedAdverts() {
        const auto adverts = ScriptedAdverts::Install();
        Scenes::Find<UIGameAds>(Inactive::Include)->Init();
        Step(2);
        return adverts;
    }

    // Dies by an ordinary hit instead of a message sent by hand, so the level's own path from
    // damage to the offer is covered too.
    bool DieAndSeeTheOffer() {
        Player()->GetComponent<IRoleActionListen>()->Hitted({.damage = 1000});
        return StepUntil([] { return Shown("gameAds/main"); });
    }

    // The button shows its state by its opacity: full means that it can be used.
    static bool WatchIsOn() { return Node("gameAds/main/panel/watch")->GetComponent<UiGroup>()->Alpha() == 1; }
    void TapWatch() { Tap(PixelOf(Node("gameAds/main/panel/watch"))); }
    void TapGiveUp() { Tap(PixelOf(Node("gameAds/main/panel/giveUp"))); }
};

}  // namespace

TEST_F(AdvertFlowTest, TheRunEndsInTheOfferOnlyWhileTheRevivalIsUnusedAndTheAdvertsHaveStarted) {
    struct Case {
        const char* what;
        bool revivalUsed, advertsStart;
        bool offered;
    };
    for (const Case& test : {Case{"unused and ready", false, true, true}, Case{"used", true, true, false},
                             Case{"no adverts", false, false, false}}) {
        SCOPED_TRACE(test.what);
        // Each row begins a new round, because a revival spent in one row must not count in the
        // next.
        MessageCenter::MessageDispatch("GameRoundStart");
        UseScriptedAdverts(test.advertsStart);
        const auto player = MakePlayer();
        // Spends the one revival with a death and a reward. This comes before the counters are
        // made, so that only the second death is measured.
        if (test.revivalUsed) {
            Kill(player);
            MessageCenter::MessageDispatch("GameAdsRewardArrived");
            ASSERT_TRUE(player->Alive());
        }
        const int& offered = CountMessages("GameOverStart");
        const int& over = CountMessages("GameOverFinish");
        Kill(player);
        // The two waits bracket the decision: nothing may be sent up to 2.3 seconds after the
        // death, and by 2.5 seconds exactly one of the two messages must have gone out.
        StepSeconds(2.3f);
        EXPECT_EQ(offered + over, 0);
        StepSeconds(0.2f);
        EXPECT_EQ(offered, test.offered ? 1 : 0);
        EXPECT_EQ(over, test.offered ? 0 : 1);
        player->GetSceneObject()->Destroy();
        // Lifts a pause that the offer or the end may have left, since the next row needs its time
        // to run.
        GameMgr::SetGameResume();
        Step();
    }
}

TEST_F(AdvertFlowTest, ARevivalDuringTheRunsEndLeavesNoEndViewAndBringsTheColoursBack) {
    UseScriptedAdverts(false);
    // All three moments lie before the decision at about 2.5 seconds. The 3 seconds that follow
    // run past it, so an ending that was not called off would show. With the adverts not started
    // it would arrive as GameOverFinish.
    for (const float revivalAfter : {0.5f, 1.2f, 2.0f}) {
        SCOPED_TRACE(revivalAfter);
        MessageCenter::MessageDispatch("GameRoundStart");
        const auto player = MakePlayer();
        const int& over = CountMessages("GameOverFinish");
        const int& offered = CountMessages("GameOverStart");
        Kill(player);
        StepSeconds(revivalAfter);
        MessageCenter::MessageDispatch("GameAdsRewardArrived");
        StepSeconds(3);
        EXPECT_EQ(over + offered, 0);
        EXPECT_TRUE(player->Alive() && !GameMgr::GamePause());
        // The end of a run drains the picture's colour, and a revival halfway through must restore
        // it in full, not leave it where it stood.
        EXPECT_FLOAT_EQ(glow->Saturation(), GlowEffect::normalSaturation);
        player->GetSceneObject()->Destroy();
        Step();
    }
}

TEST_F(AdvertFlowTest, OnlyAValidRewardRevivesAndOnlyOnTheThreadThatMadeTheRecord) {
    const auto entity = std::make_shared<AdEntity>();
    const int& rewards = CountMessages("GameAdsRewardArrived");
    RewardAD::RewardAdInteractionListener reward(entity);
    RewardAD::RewardAgainAdInteractionListener again(entity);
    // Two listeners hear one valid and one invalid reward each, which makes 2 messages and 2 log
    // lines with False.
    for (const bool valid : {true, false}) {
        reward.OnRewardArrived(valid, 0, "");
        again.OnRewardArrived(valid, 0, "");
    }
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(Logged("OnRewardArrived verify:False rewardType:0"), 2);

    // Elsewhere the handles still change, but no message leaves.
    const int& finished = CountMessages("GameAdsFinish");
    FullScreenAD::FullScreenVideoAdListener load(entity);
    FullScreenAD::FullScreenAdInteractionListener show(entity);
    // The same calls from a second thread. It is joined at once, so the checks below read the
    // record and the counters without a race.
    std::thread([&] {
        load.OnAdLoad(std::make_shared<ScriptedAdvert>());
        show.OnVideoComplete();
        reward.OnRewardArrived(true, 0, "");
    }).join();
    // The load did reach the record, while the reward count stays at the 2 from before.
    EXPECT_TRUE(entity->IsRewardReadyForShow());
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Logged("fullScreenVideoAd complete  on main thread: False"), 1);
}

TEST_F(AdvertFlowTest, ALoadDropsTheAdvertHeldBeforeAndShowingNothingSaysSo) {
    const auto adverts = UseScriptedAdverts();
    const auto entity = std::make_shared<AdEntity>();
    FullScreenAD::ShowFullScreenVideoAd(entity);
    EXPECT_EQ(Logged("请先加载广告"), 1);

    FullScreenAD::LoadFullScreenVideoAd(entity);
    Step();
    ASSERT_EQ(adverts->loaded.size(), 1u);
    // The second load disposes of the first advert at once, before its own answer is in. Until the
    // next frame the record therefore holds nothing that could be shown.
    FullScreenAD::LoadFullScreenVideoAd(entity);
    EXPECT_TRUE(adverts->loaded[0]->disposed);
    EXPECT_FALSE(entity->IsRewardReadyForShow());
    Step();
    EXPECT_EQ(entity->FullScreenVideoAd(), adverts->loaded[1]);
}

TEST_F(AdvertViewTest, WatchingTheLocalStandInToTheEndRevivesThePlayerAndPlayGoesOn) {
    const int& rewards = CountMessages("GameAdsRewardArrived");
    ASSERT_TRUE(DieAndSeeTheOffer());
    EXPECT_FALSE(Shown("gameEndView/main"));
    ASSERT_TRUE(StepUntil(WatchIsOn, 1));
    TapWatch();
    EXPECT_TRUE(Scenes::Find<UIGameAds>(Inactive::Include)->IsDisplay());
    // Stops 0.2 seconds short of the advert's end; the next 0.4 seconds go 0.2 past it. The reward
    // must fall between the two.
    StepSeconds(LocalAdverts::standInSeconds - 0.2f);
    EXPECT_EQ(rewards, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Player()->Alive());
    EXPECT_FALSE(GameMgr::GamePause());
    EXPECT_FALSE(Shown("gameAds/main"));
    // Longer than the delay between a death and its end view, so an ending still pending from the
    // first death would appear here.
    StepSeconds(3);
    EXPECT_FALSE(Shown("gameEndView/main"));

    // The one revival is used: the next death, once the revived player can be hurt again, ends the run.
    ASSERT_TRUE(StepUntil([] {
        Player()->GetComponent<IRoleActionListen>()->Hitted({.damage = 1000});
        return Player()->IsDead();
    }));
    ASSERT_TRUE(StepUntil([] { return Shown("gameEndView/main"); }));
    EXPECT_FALSE(Shown("gameAds/main"));
}

TEST_F(AdvertViewTest, WithoutALoadedAdvertTheWatchButtonStaysOffAndGivingUpEndsTheRun) {
    const auto adverts = UseScriptedAdverts();
    adverts->loads = false;
    ASSERT_TRUE(DieAndSeeTheOffer());
    // The scripted failure comes one frame after the request, so ten frames are ample for it to
    // arrive.
    Step(10);
    EXPECT_FALSE(WatchIsOn());
    TapWatch();
    Step();
    EXPECT_TRUE(Shown("gameAds/main"));

    TapGiveUp();
    EXPECT_FALSE(Shown("gameAds/main"));
    ASSERT_TRUE(StepUntil([] { return Shown("gameEndView/main"); }, 1));
    EXPECT_TRUE(Player()->IsDead());
}

TEST_F(AdvertViewTest, ASkippedAdvertGrantsNothingAndLeavesTheWatchButtonOff) {
    const auto adverts = UseScriptedAdverts();
    const int& rewards = CountMessages("GameAdsRewardArrived");
    ASSERT_TRUE(DieAndSeeTheOffer());
    ASSERT_TRUE(StepUntil(WatchIsOn, 1));
    TapWatch();
    ASSERT_EQ(adverts->loaded.back()->shows, 1);
    // This copy keeps the listener alive through the three calls, even if the view lets go of the
    // advert on the way.
    const auto listener = adverts->loaded.back()->listener;
    listener->OnAdShow();
    // Neither completion nor a reward is reported, only the skip and the closing, so the offer
    // must stay with its button off.
    listener->OnSkippedVideo();
    listener->OnAdClose();
    Step();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Shown("gameAds/main"));
    EXPECT_FALSE(WatchIsOn());
    EXPECT_TRUE(Player()->IsDead());
}
