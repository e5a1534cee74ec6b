/*
 * Plays out rooms, deaths, revivals and endings by sending messages through MessageCenter, then
 * reads the outcome from GameMgr, GGameState, the touch switch and the screen effect. Where an
 * outgoing message matters, a test starts counting it first, sends the incoming one and lets time
 * pass. The counts are held as references, so a later read shows what has been sent in the
 * meantime. Timed effects are checked shortly before and shortly after they are due.
 */
#include "engine/audio/SoundLog.h"
#include "game/core/GameInit.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/screen/ImageEffect.h"
#include "game/roles/GameEntityBase.h"
#include "support/GameTest.h"

namespace {

class GameMgrTest : public GameTest {
protected:
    Ref<RoleProperty> MakeEnemy() {
        return Make(R"({"components": {"EnemyRoleProperty": {}}})")->GetComponent<RoleProperty>();
    }

    Ref<RoleProperty> MakePlayer() {
        const auto player = Templates::Spawn("prefabs/role/player")->GetComponent<RoleProperty>();
        Step();
        return player;
    }

    // Empties the heart before sending the death, so a handler that looks at the player during the
    // message already finds it without health.
    static void Kill(Ref<RoleProperty> player) {
        player->SetHeart(0);
        MessageCenter::MessageDispatch("RoleDie", {player, nullptr, nullptr});
    }

    // Built anew for each test, before its body runs. The fades and the greying are read from this
    // component.
    const Ref<GlowEffect> glow = Make(R"({"components": {"Camera": {}, "GlowEffect": {},
        "ImageEffect": {"glowEffect": "."}}})")
                                     ->GetComponent<GlowEffect>();
};

}  // namespace

TEST_F(GameMgrTest, ARoomIsClearOnceItsEnemiesAreDeadAndNoWaveIsPending) {
    GameMgr::GameInit();  // A second call must register nothing.
    const int& cleared = CountMessages("AllEnemyRoomClear");
    // The int adds 2 enemies and the text "3" adds none, so one death leaves 2 - 1 = 1.
    MessageCenter::MessageDispatch("CreateEnemy", {2});
    MessageCenter::MessageDispatch("CreateEnemy", {"3"});
    MessageCenter::MessageDispatch("RoleDie", {MakeEnemy()});
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 1);

    // With a wave still pending, the second death brings the sum to 0 but must neither announce a
    // clear room nor open the door.
    GameMgr::SetRoomInTurn(true);
    MessageCenter::MessageDispatch("RoleDie", {MakeEnemy()});
    EXPECT_EQ(cleared, 0);
    EXPECT_FALSE(GameMgr::CanOpenDoor());

    GameMgr::SetRoomInTurn(false);
    // A change of 0 leaves the sum alone; it is here to have the room judged again now that no
    // wave is pending.
    GameMgr::SetCurrentRoomEnemyChange(0);
    EXPECT_EQ(cleared, 1);
}

// The sum stops at 0 instead of going to -2, so one new enemy afterwards makes it 1 and keeps the
// door shut. A death at 0 still announces a clear room, hence two announcements for two deaths.
TEST_F(GameMgrTest, DeathsOfEnemiesTheRoomNeverCountedKeepItsSumAtZero) {
    const int& cleared = CountMessages("AllEnemyRoomClear");
    MessageCenter::MessageDispatch("RoleDie", {MakeEnemy()});
    MessageCenter::MessageDispatch("RoleDie", {MakeEnemy()});
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    EXPECT_EQ(cleared, 2);

    MessageCenter::MessageDispatch("CreateEnemy", {1});
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 1);
    EXPECT_FALSE(GameMgr::CanOpenDoor());
}

// With the run's revival unused and the adverts ready, the run ends in the offer of a revival.
TEST_F(GameMgrTest, ThePlayersDeathPausesTurnsGreyAndEndsTheRun) {
    const SoundLog heard;
    const int& offered = CountMessages("GameOverStart");
    const int& over = CountMessages("GameOverFinish");
    Kill(MakePlayer());
    EXPECT_TRUE(GameMgr::GamePause());
    EXPECT_FALSE(GInputMgr::TouchEnable());
    EXPECT_EQ(heard.Count("playerDeath"), 1);

    // The picture has to be fully grey by 2.3 s, while the offer may come only between 2.3 s and
    // 2.5 s. The game is paused all along, so this sequence cannot depend on the paused clock.
    StepSeconds(2.3f);
    EXPECT_EQ(glow->Saturation(), 0);
    EXPECT_EQ(offered, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(over, 0);
}

TEST_F(GameMgrTest, ARewardRevivesThePlayerOnceInARun) {
    const auto player = MakePlayer();
    // Waits 3 s, which is past the offer that comes within 2.5 s of a death, then sends the reward
    // and gives the revival a second to happen.
    const auto dieAndAskForRevival = [&] {
        Kill(player);
        StepSeconds(3);
        MessageCenter::MessageDispatch("GameAdsRewardArrived");
        StepSeconds(1);
        return player->Alive();
    };

    EXPECT_TRUE(dieAndAskForRevival());
    EXPECT_EQ(player->Heart(), 3);
    EXPECT_TRUE(GInputMgr::TouchEnable() && !GameMgr::GamePause());
    EXPECT_EQ(glow->Saturation(), GlowEffect::normalSaturation);

    // The second reward of the run is refused, and the player stays dead until a new round makes a
    // revival available again.
    EXPECT_FALSE(dieAndAskForRevival());
    MessageCenter::MessageDispatch("GameRoundStart");
    EXPECT_TRUE(dieAndAskForRevival());
}

TEST_F(GameMgrTest, TheBossesDeathFadesToVictoryWhilePaused) {
    const int& won = CountMessages("GameAllOver");
    MessageCenter::MessageDispatch("UserEnterViewSite", {UserViewSite::WARGAME});
    MessageCenter::MessageDispatch("BossDie");
    EXPECT_EQ(GameMgr::ViewSite(), UserViewSite::LOBBY);

    // The two checks enclose the end of the fade: no victory at 2.9 s, exactly one at 3.1 s.
    StepSeconds(2.9f);
    EXPECT_EQ(won, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(glow->PlainCover().a, 1);
    EXPECT_TRUE(GameMgr::GamePause());
}

TEST_F(GameMgrTest, TheResetDropsThePendingEndAndTheFloorButKeepsThePause) {
    const int& over = CountMessages("GameOverFinish");
    MessageCenter::MessageDispatch("CreateEnemy", {2});
    ConstDefine::SetGameTimeScale(0.3f);
    MessageCenter::MessageDispatch("GameCollectFinish");
    StepSeconds(1.2f);

    // The reset falls 1.2 s after the message, and the 3 s that follow give an end that is still
    // waiting time to show itself.
    GameInit::ClearGameAsset();
    StepSeconds(3);
    EXPECT_EQ(over, 0);
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    EXPECT_EQ(ConstDefine::TimeScale(), 0);
    // Resuming leads to 1 and not to the 0.3 set above, so the reset has also forgotten the slow
    // motion.
    GameMgr::SetGameResume();
    EXPECT_EQ(ConstDefine::TimeScale(), 1);
}

// The darkening starts halfway through the brightening. A first fade left running would call back
// and raise the light again, which the failing callback and the final strength of 0 would reveal.
TEST_F(GameMgrTest, ADarkeningTakesOverFromABrightening) {
    bool dark = false;
    glow->SetLightStrength(0);
    ImageEffect::DisplayToBright([] { ADD_FAILURE() << "the replaced fade called back"; });
    StepSeconds(0.5f);
    ImageEffect::DisplayToDark([&] { dark = true; });
    StepSeconds(1.1f);
    EXPECT_TRUE(dark);
    EXPECT_EQ(glow->LightStrength(), 0);
}

TEST_F(GameMgrTest, AFloorRepeatsNoFightRoomAndGrantsTwoMachineRoomsFromTheFourthOn) {
    // A repeated number would leave the set smaller than the 19 draws.
    std::set<int> drawn;
    for (int i = 0; i < 19; ++i) drawn.insert(GameMgr::GetRoomIndexName());
    EXPECT_EQ(drawn.size(), 19u);
    EXPECT_EQ(GameMgr::GetRoomIndexName(), 5);
    for (const int number : drawn)
        EXPECT_TRUE(Templates::Exists(fmt::format("prefabs/level1Room_rebuild/room_{}", number)));

    // The rows share one floor and their order counts: room 3 comes too early, room 4 uses up both
    // grants, and so room 7 gets none in a hundred tries.
    for (const auto& [room, expected] : {std::pair(3, 0), {4, 2}, {7, 0}}) {
        GGameState::SetCurrentGameRoomIndex(room);
        int granted = 0;
        for (int i = 0; i < 100; ++i) granted += GameMgr::BingoFitRoom();
        EXPECT_EQ(granted, expected) << room;
    }
}

TEST_F(GameMgrTest, CrossingADoorReturnsWhatIsStillOutToItsPool) {
    constexpr const char* path = "test/shot";
    Resources::Override(path, R"({"components": {"GameEntityBase": {"recyclePath": "test/shot"}}})");
    const auto flying = ObjPool::Dequeue(path), spent = ObjPool::Dequeue(path), lying = ObjPool::Dequeue(path);
    GameMgr::AddBulletToObjectList(flying);
    GameMgr::AddBulletToObjectList(spent);
    GameMgr::AddEntityToCreateObjectList(lying);
    GameMgr::AddEntityToCreateObjectList(SceneObject::Create("no entity"));
    // This one is back in its pool before the sweep but still on the list. A pool count of 3
    // rather than 4 shows that it is not put in twice.
    spent->GetComponent<GameEntityBase>()->Recycle();

    GameMgr::RecycleAllEntity();
    EXPECT_EQ(ObjPool::CountInPool(path), 3);
    EXPECT_FALSE(flying->ActiveSelf() || lying->ActiveSelf());
}
