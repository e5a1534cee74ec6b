/*
 * Plays the title, the pause view, the settings, the end view and the victory view through taps,
 * keys and messages, then checks what is shown, which scene is current and what is stored. A
 * button that changes the scene raises the curtain "loading/main" at once, and the scene follows
 * only after the view's loadDelay. The tests therefore step past that delay, then wait for the
 * curtain to go before they tap again, since it takes the taps meant for what lies under it.
 * Messages sent by name stand in for events such as entering a room or the boss's death, so no
 * test has to play that far.
 */
#include "engine/audio/SoundLog.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/core/data/GAssetMgr.h"
#include "game/levels/GameCollectTool.h"
#include "game/roles/IRoleActionListen.h"
#include "game/ui/menus/UIGameAllOver.h"
#include "game/ui/menus/UIGameEndView.h"
#include "game/ui/menus/UIGameSetting.h"
#include "game/ui/menus/UIStartScene.h"
#include "support/ViewTest.h"

// Holds the steps the tests share. The title helpers need StartScene loaded, while
// GiveUpTheRevival needs a run in which the player has just died.
class MenuTest : public ViewTest {
public:
    // A node of the title scene, by its path from the title's menu.
    static Ref<Transform> TitleNode(std::string_view path) {
        // The path starts at the object that carries UIStartScene, so "start" is a child of it and
        // "../version" is a neighbour. The found scene object is used at once, so the title must
        // be the loaded scene.
        return Scenes::Find<UIStartScene>()->GetTransform()->Find(path);
    }

    void TapTitle(std::string_view path) { Tap(PixelOf(TitleNode(path))); }

    // After a death the offer of a revival comes first; this turns it down.
    bool GiveUpTheRevival() {
        // The button is looked up only once the offer is shown. If the offer does not come, false
        // goes back to the caller, whose ASSERT then ends the test.
        if (!StepUntil([] { return Shown("gameAds/main"); })) return false;
        Tap(PixelOf(Node("gameAds/main/panel/giveUp")));
        return true;
    }
};

TEST_F(MenuTest, TheStartButtonLeadsThroughTheCurtainIntoTheTutorialUntilItIsPassedAndThenIntoTheFloor) {
    for (const bool tutorialPassed : {false, true}) {
        // Nothing in the loop takes this back, so the round in which the tutorial is not yet
        // passed has to come first.
        if (tutorialPassed) GameMgr::CrossTeachRoom();
        LoadScene("StartScene");
        EXPECT_FALSE(Shown("loading/main"));
        EXPECT_EQ(GameMgr::ViewSite(), UserViewSite::LOBBY);

        TapTitle("start");
        EXPECT_TRUE(Shown("loading/main"));
        // The raised curtain takes the second tap, so that only one load is scheduled.
        TapTitle("start");
        // The two checks of the scene lie 0.2 s before and 0.2 s after loadDelay, so a load that
        // comes too early fails as surely as one that comes too late.
        StepSeconds(UIStartScene::loadDelay - 0.2f);
        EXPECT_EQ(Scenes::Current(), "StartScene");
        StepSeconds(0.4f);
        EXPECT_EQ(Scenes::Current(), tutorialPassed ? "FirstFloor" : "TeachScene");
        // The next round begins by expecting no curtain, so this one must have gone.
        ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); }));
    }
}

TEST_F(MenuTest, TheTitleShowsItsVersionAndItsMusicPlaysAlsoWhenSwitchedOnLater) {
    SoundLog heard;
    for (const bool musicOn : {true, false}) {
        // The audio manager and the stored setting are given the same value before the load, so
        // that the title finds them in agreement when it starts.
        AudioMgr::SetMusicEnable(musicOn);
        GameMgr::SetGameConfigValue("musicEnable", musicOn);
        // Cleared before the load, so that each round counts only the music begun by its own start
        // of the title.
        heard.Clear();
        LoadScene("StartScene");
        // The two literals are joined when compiled, so SCRAPHEART_VERSION has to be a string
        // literal itself.
        EXPECT_EQ(TitleNode("../version")->GetComponent<Label>()->Text(), "Version: " SCRAPHEART_VERSION);
        EXPECT_EQ(heard.Count("music_title"), musicOn ? 1 : 0);
    }
    // Music that was off at start-up comes on with its switch.
    TapTitle("settings");
    // The loop ends with music off and a count of 0, so this tap switches it on, and a count of 1
    // means it began exactly once. With the rounds in the other order the tap would switch it off.
    Tap(PixelOf(Node("settingView/main/music/toggle")));
    EXPECT_EQ(heard.Count("music_title"), 1);
}

TEST_F(MenuTest, ThePauseViewPausesOffersANewRunOnlyBeyondTheFirstRoomAndLightsItsButtonsUnderThePointer) {
    LoadScene("FirstFloor");
    // Kept as a reference because the list grows while the test runs, and back() is then the
    // latest message: true after opening, false after closing.
    const auto& fullScreen = RecordMessages<bool>("UIFullScreenViewOpen");
    using enum UserViewSite;
    // LAND is the first room, where a restart is not offered, and WARGAME stands for the rooms
    // beyond it.
    for (const auto& [site, restartOffered] : {std::pair{LAND, false}, {WARGAME, true}}) {
        Send("UserEnterViewSite", {site});
        PressKey(KeyCode::Escape);
        ASSERT_TRUE(Shown("gameSetting/main")) << EnumName(site);
        EXPECT_TRUE(fullScreen.back());
        EXPECT_TRUE(GameMgr::GamePause());
        EXPECT_FALSE(Shown("hud/joyUI/main"));
        EXPECT_EQ(Shown("gameSetting/main/panel/buttons/restart"), restartOffered);
        EXPECT_TRUE(Shown("gameSetting/main/panel/buttons/title"));

        const std::string button = "gameSetting/main/panel/buttons/settings";
        // The pointer only moves here and presses nothing. The step after it gives the view a
        // frame in which to notice the hover.
        Input::FeedMouseMove(PixelOf(Node(button)));
        Step();
        EXPECT_FALSE(Shown(button + "/off"));
        EXPECT_EQ(Node(button + "/on")->GetComponent<Image>()->GetColor(), Color::FromHex(0xa14d4a));

        // The two rounds leave by different ways, the continue button and a second Escape, and
        // both must pass the same checks below.
        if (site == LAND) {
            Tap(PixelOf(Node("gameSetting/main/panel/buttons/continue")));
        } else {
            PressKey(KeyCode::Escape);
        }
        EXPECT_FALSE(Shown("gameSetting/main"));
        EXPECT_FALSE(GameMgr::GamePause());
        EXPECT_FALSE(fullScreen.back());
        EXPECT_TRUE(Shown("hud/joyUI/main"));
        // The view is closed by now, so Shown would be false for everything inside it. ActiveSelf
        // reads the node's own switch, which tells whether the button went back to its unlit look.
        EXPECT_TRUE(Node(button + "/off")->ActiveSelf());
        // The lit picture is not switched off but made fully transparent, so its alpha is what
        // counts.
        EXPECT_EQ(Node(button + "/on")->GetComponent<Image>()->GetColor().a, 0);
    }
}

TEST_F(MenuTest, ThePauseViewRestartsTheFloorOrGoesBackToTheTitleBehindTheCurtain) {
    int cleared = 0;
    // Counts the requests to clear the run's assets. Both ways out of the pause must send exactly
    // one.
    MessageCenter::RegisterOneResquest("ClearGameAsset", [&] { ++cleared; });
    for (const auto& [button, scene] : {std::pair{"restart", "FirstFloor"}, {"title", "StartScene"}}) {
        LoadScene("FirstFloor");
        ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); }));
        // The restart button is offered only beyond the first room, so the run has to be moved
        // there before the pause opens.
        Send("UserEnterViewSite", {UserViewSite::WARGAME});
        PressKey(KeyCode::Escape);
        // Reset right before the tap, so that nothing counted while the floor was loading is mixed
        // in.
        cleared = 0;
        Tap(PixelOf(Node(std::string("gameSetting/main/panel/buttons/") + button)));
        EXPECT_TRUE(Shown("loading/main"));
        StepSeconds(UIGameSetting::loadDelay + 0.2f);
        EXPECT_EQ(cleared, 1);
        EXPECT_EQ(Scenes::Current(), scene);
        ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); })) << button;
        EXPECT_FALSE(Shown("gameSetting/main"));
        // The pause was on when the button was tapped. If it outlasted the change of scene, the
        // new scene would start frozen.
        EXPECT_FALSE(GameMgr::GamePause());
    }
}

TEST_F(MenuTest, TheSettingsSwitchMusicSoundsAndLanguageAndStoreThemOnlyWhenLeftByTheBackButton) {
    LoadScene("StartScene");
    TapTitle("settings");
    ASSERT_TRUE(Shown("settingView/main"));
    // Created only now, so the music that began with the title is not in the log and the count of
    // 1 below belongs to the switch.
    SoundLog heard;

    Tap(PixelOf(Node("settingView/main/music/toggle")));
    EXPECT_FALSE(GameMgr::MusicEnable());
    EXPECT_FALSE(Shown("settingView/main/music/toggle/arrow"));
    Tap(PixelOf(Node("settingView/main/music/toggle")));
    EXPECT_TRUE(Shown("settingView/main/music/toggle/arrow"));
    EXPECT_EQ(heard.Count("music_title"), 1);  // The title's music comes back.

    // The taps on the music switch may have clicked as well, so the count for the sound switch
    // starts afresh.
    heard.Clear();
    Tap(PixelOf(Node("settingView/main/sound/toggle")));
    EXPECT_FALSE(GameMgr::AudioEnable());
    EXPECT_EQ(heard.Count("click_1"), 0);  // Switching sounds off is silent, and on is not.
    Tap(PixelOf(Node("settingView/main/sound/toggle")));
    EXPECT_EQ(heard.Count("click_1"), 1);

    // The arrows go round in a circle: right leads to EN and then to CN, and left from CN leads to
    // EN again. Ending on EN matters, because the checks below expect English words and a stored
    // "EN".
    for (const auto& [arrow, code, name] :
         {std::tuple{"right", "EN", "English"}, {"right", "CN", "简体中文"}, {"left", "EN", "English"}}) {
        Tap(PixelOf(Node(std::string("settingView/main/language/") + arrow)));
        EXPECT_EQ(GAssetMgr::IntCode(), code);
        EXPECT_EQ(TextOf("settingView/main/language/value"), name);
    }
    EXPECT_EQ(TextOf("settingView/main/title"), "Settings");
    // The title lies behind the settings and must change its words too, without being loaded
    // again.
    EXPECT_EQ(TitleNode("start/text")->GetComponent<Label>()->Text(), "Start");
    // Music, sound and language have all been switched by now, yet nothing may be stored before
    // the back button is tapped.
    EXPECT_FALSE(Preferences::Has("GameConfigData"));

    Tap(PixelOf(Node("settingView/main/back")));
    EXPECT_FALSE(Shown("settingView/main"));
    // The settings are stored as JSON text. Only the language is looked for, so other fields may
    // be added without breaking this, but a space after the colon would break it.
    EXPECT_THAT(Preferences::GetString("GameConfigData"), testing::HasSubstr(R"("language":"EN")"));

    // The clean slate leaves what is in force.
    Tap(PixelOf(TitleNode("settings")));
    Tap(PixelOf(Node("settingView/main/clear")));
    EXPECT_FALSE(Preferences::Has("GameConfigData"));
    EXPECT_EQ(GAssetMgr::IntCode(), "EN");
}

TEST_F(MenuTest, ThePlayTimeIsWrittenInDaysHoursMinutesAndSecondsWithoutTheEmptyOnes) {
    // 3725 is 3600 + 2 * 60 + 5, so 1h2m5s. 86405 is one day of 86400 seconds and 5 more, so the
    // hours and minutes are zero and left out. For 0 every part is left out and the text is empty.
    for (const auto& [seconds, text] : {std::pair{3725, "1h2m5s"}, {60, "1m"}, {86405, "1d5s"}, {59, "59s"}, {0, ""}})
        EXPECT_EQ(UIGameEndView::PlayTimeText(seconds), text) << seconds;
}

TEST_F(MenuTest, TheEndViewShowsTheRunAndOnlyThisRunsKillerAndLeadsIntoANewRun) {
    const std::string end = "gameEndView/main/";
    // Kills the player with a single hit of 1000, credited to the given killer, and waits for the
    // end view. The && keeps the order: the end view is awaited only once the revival has been
    // turned down.
    const auto dieAndWaitForTheEndView = [&](Ref<RoleProperty> killer) {
        Player()->GetComponent<IRoleActionListen>()->Hitted({.enemyRole = killer, .damage = 1000});
        return GiveUpTheRevival() && StepUntil([&] { return Shown(end + "player"); });
    };

    LoadScene("FirstFloor");
    TakeGun();
    // The enemies appear only after a door is crossed, and the killer has to be one of them. This
    // one door is also the depth of 1 expected below.
    Cross(Doors()[0]);
    ASSERT_TRUE(StepUntil([] { return !LivingEnemies().empty(); }));
    const auto killer = LivingEnemies()[0];
    ASSERT_TRUE(dieAndWaitForTheEndView(killer));
    const GameCollectTool& run = GameCollectTool::TargetGameCollectTool();
    EXPECT_EQ(TextOf(end + "player/bottom/items/playName/value"), run.playerName);
    EXPECT_EQ(TextOf(end + "player/bottom/items/gameDepth/value"), "1");
    EXPECT_FALSE(TextOf(end + "killer/bottom/items/enemyName/value").empty());
    EXPECT_TRUE(Node(end + "killer/bottom/roleBox/icon")->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(Shown(end + "gear/bottom/weapons/slot0/icon"));
    EXPECT_EQ(Node(end + "gear/bottom/weapons")->ChildCount(), 1) << "a slot that no gun can ever fill";
    EXPECT_FALSE(Shown("hud/joyUI/main"));

    // A reference to a running count, so it can be taken before the taps and read after them.
    const int& roundsCleared = CountMessages("GameOneRoundClear");
    Tap(PixelOf(Node(end + "continue")));
    Tap(PixelOf(Node(end + "continue")));  // Behind the curtain, which takes it.
    // Had the second tap reached the button, the round would have been cleared twice.
    EXPECT_EQ(roundsCleared, 1);
    EXPECT_FALSE(Shown(end + "player"));
    EXPECT_TRUE(Shown("loading/main"));
    StepSeconds(UIGameEndView::loadDelay + 0.2f);
    EXPECT_EQ(Scenes::Current(), "FirstFloor");
    ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); }));
    EXPECT_FALSE(GameMgr::GamePause());
    EXPECT_TRUE(Shown("hud/touchUI/main"));

    // Struck down by nobody in particular, as by a trap: no killer of the run before shows.
    ASSERT_TRUE(dieAndWaitForTheEndView({}));
    EXPECT_EQ(TextOf(end + "killer/bottom/items/enemyName/value"), "");
    EXPECT_FALSE(Node(end + "killer/bottom/roleBox/icon")->GetComponent<Image>()->Enabled());
    // No gun was taken in this second run, so an icon here would be left over from the first.
    EXPECT_FALSE(Shown(end + "gear/bottom/weapons/slot0/icon"));

    Tap(PixelOf(Node(end + "back")));
    StepSeconds(UIGameEndView::loadDelay + 0.2f);
    EXPECT_EQ(Scenes::Current(), "StartScene");
}

TEST_F(MenuTest, TheEndViewSaysWhenTheKillerCarriedNothing) {
    const std::string item = "gameEndView/main/killer/bottom/items/prosthesis/value";
    LoadScene("FirstFloor");
    GameCollectTool& run = GameCollectTool::TargetGameCollectTool();
    // The killer is written straight into the run's record and the message sent by hand, so the
    // view can be checked without a fight or a death.
    run.killerID = "foreman";
    for (const std::string carried : {"", "Ghost Rounds"}) {
        run.killerProsthesis = carried;
        MessageCenter::MessageDispatch("GameOverFinish");
        Step();
        // An empty name must not leave the line blank: the view puts the translated words for "no
        // item" there, while a name that is given appears unchanged.
        EXPECT_EQ(TextOf(item), carried.empty() ? GAssetMgr::GetIntStr("ui_end_noItem") : carried);
    }
}

TEST_F(MenuTest, VictoryFadesInAfterTheBossAndReturnsToTheTitleByItself) {
    LoadScene("FirstFloor");
    Send("UserEnterViewSite", {UserViewSite::WARGAME});
    Send("BossDie");
    ASSERT_TRUE(StepUntil([] { return Shown("gameAllOver/main"); }));
    const auto group = Node("gameAllOver/main")->GetComponent<UiGroup>();
    // Read right after the view appears, when the fade has barely begun. After the whole of
    // fadeSeconds the alpha must stand at exactly 1 and not run past it.
    EXPECT_LT(group->Alpha(), 0.2f);
    StepSeconds(UIGameAllOver::fadeSeconds);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_FALSE(Shown("hud/joyUI/main"));

    // Together with the fade this reaches 0.2 s before showSeconds, when the curtain must still be
    // absent. The next 0.3 s lead 0.1 s past it, and from there loadDelay runs until the title is
    // loaded.
    StepSeconds(UIGameAllOver::showSeconds - UIGameAllOver::fadeSeconds - 0.2f);
    EXPECT_FALSE(Shown("loading/main"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown("loading/main"));
    StepSeconds(UIGameAllOver::loadDelay);
    EXPECT_EQ(Scenes::Current(), "StartScene");
    ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); }));
    EXPECT_FALSE(Shown("gameAllOver/main"));
    EXPECT_FALSE(GameMgr::GamePause());
}

// Every way out of a run, twice over, through the buttons: each new run finds the display as a new run wants it.
TEST_F(MenuTest, TwiceOverEveryWayOutOfARunLeavesTheDisplayRightForTheNext) {
    const std::string status = "hud/touchUI/main/status/";
    const auto curtainDown = [this] { return StepUntil([] { return !Shown("loading/main"); }); };
    // An ASSERT in here leaves only this lambda, not the test, so after a failure the run goes on.
    // SCOPED_TRACE adds which way into the run was being checked.
    const auto expectFreshRun = [&](const char* after) {
        SCOPED_TRACE(after);
        ASSERT_EQ(Scenes::Current(), "FirstFloor");
        EXPECT_FALSE(GameMgr::GamePause());
        EXPECT_TRUE(Shown("hud/touchUI/main/pause"));
        EXPECT_EQ(TextOf(status + "coins/count"), "0");
        int hearts = 0;
        // Each active heart adds 1. The sum must equal the maximum, so a new run starts with full
        // health even after a death.
        for (const auto heart : Node(status + "hearts")->Children()) hearts += heart->ActiveSelf();
        EXPECT_EQ(hearts, static_cast<int>(Player()->heartNumMax));
        for (const char* view : {"gameSetting/main", "settingView/main", "gameAds/main", "gameEndView/main",
                                 "gameAllOver/main", "roleInfo/main", "loading/main"})
            EXPECT_FALSE(Shown(view)) << view;
        // The sticks answer.
        const Vector2 start = PositionOf(Player());
        HoldMove({1, 0});
        StepSeconds(0.5f);
        // Without the release the player would walk on during the steps that follow.
        ReleaseMove();
        EXPECT_GT(PositionOf(Player()).x, start.x + 0.3f);
    };
    const auto expectTitle = [&] {
        ASSERT_EQ(Scenes::Current(), "StartScene");
        EXPECT_FALSE(Shown("hud/touchUI/main"));
        EXPECT_FALSE(Shown("gameEndView/main"));
        EXPECT_FALSE(Shown("gameAllOver/main"));
    };
    const auto start = [&] {
        TapTitle("start");
        StepSeconds(UIStartScene::loadDelay + 0.1f);
        ASSERT_TRUE(curtainDown());
    };

    // Without this the start button would lead into the tutorial and not to the floor that
    // expectFreshRun asks for.
    GameMgr::CrossTeachRoom();
    LoadScene("StartScene");
    // The second round starts with whatever the first left behind, which is where a view or a
    // pause that was not reset would show.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        start();
        expectFreshRun("the title");

        TakeGun();
        // Gives the restart something to undo: the 5 coins must read 0 in the new run.
        Send("PlayerGetCoin", {5});
        // Leaves the first room, since the pause offers no restart there.
        Cross(Doors()[0]);
        PressKey(KeyCode::Escape);
        Tap(PixelOf(Node("gameSetting/main/panel/buttons/restart")));
        StepSeconds(UIGameSetting::loadDelay + 0.1f);
        ASSERT_TRUE(curtainDown());
        expectFreshRun("a new run from the pause");

        Player()->GetComponent<IRoleActionListen>()->Hitted({.damage = 1000});
        ASSERT_TRUE(GiveUpTheRevival());
        ASSERT_TRUE(StepUntil([] { return Shown("gameEndView/main"); }));
        Tap(PixelOf(Node("gameEndView/main/continue")));
        StepSeconds(UIGameEndView::loadDelay + 0.1f);
        ASSERT_TRUE(curtainDown());
        expectFreshRun("a new run after a death");

        Player()->GetComponent<IRoleActionListen>()->Hitted({.damage = 1000});
        ASSERT_TRUE(GiveUpTheRevival());
        ASSERT_TRUE(StepUntil([] { return Shown("gameEndView/main"); }));
        Tap(PixelOf(Node("gameEndView/main/back")));
        StepSeconds(UIGameEndView::loadDelay + 0.1f);
        ASSERT_TRUE(curtainDown());
        expectTitle();

        start();
        expectFreshRun("the title again");
        Send("UserEnterViewSite", {UserViewSite::WARGAME});
        Send("BossDie");
        // Nothing is tapped here, so the wait must cover the fade, the time the victory view
        // stands and the load. It therefore gets a limit of its own, 15.
        ASSERT_TRUE(StepUntil([] { return Scenes::Current() == "StartScene"; }, 15));
        ASSERT_TRUE(curtainDown());
        expectTitle();

        // The first round ends here, so that the next one starts straight from the title the
        // victory led to.
        if (round == 1) continue;
        PressKey(KeyCode::Escape);  // The pause has no business at the title.
        EXPECT_FALSE(Shown("gameSetting/main"));
    }
}
