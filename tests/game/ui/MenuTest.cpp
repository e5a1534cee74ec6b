#include "engine/audio/SoundLog.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/core/data/GAssetMgr.h"
#include "game/ui/menus/UIGameSetting.h"
#include "game/ui/menus/UIStartScene.h"
#include "support/ViewTest.h"

class MenuTest : public ViewTest {
public:
    // A node of the title scene, by its path from the title's menu.
    static Ref<Transform> TitleNode(std::string_view path) {
        return Scenes::Find<UIStartScene>()->GetTransform()->Find(path);
    }

    void TapTitle(std::string_view path) { Tap(PixelOf(TitleNode(path))); }
};

TEST_F(MenuTest, TheStartButtonLeadsThroughTheCurtainIntoTheTutorialUntilItIsPassedAndThenIntoTheFloor) {
    for (const bool tutorialPassed : {false, true}) {
        if (tutorialPassed) GameMgr::CrossTeachRoom();
        LoadScene("StartScene");
        EXPECT_FALSE(Shown("loading/main"));
        EXPECT_EQ(GameMgr::ViewSite(), UserViewSite::LOBBY);

        TapTitle("start");
        EXPECT_TRUE(Shown("loading/main"));
        // The raised curtain takes the second tap, so that only one load is scheduled.
        TapTitle("start");
        StepSeconds(UIStartScene::loadDelay - 0.2f);
        EXPECT_EQ(Scenes::Current(), "StartScene");
        StepSeconds(0.4f);
        EXPECT_EQ(Scenes::Current(), tutorialPassed ? "FirstFloor" : "TeachScene");
        ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); }));
    }
}

TEST_F(MenuTest, TheTitleShowsItsVersionAndReadiesItsMusicAlsoWhileMusicIsOff) {
    for (const bool musicOn : {true, false}) {
        AudioMgr::SetMusicEnable(musicOn);
        SoundLog heard;
        LoadScene("StartScene");
        EXPECT_EQ(TitleNode("../version")->GetComponent<Label>()->Text(), "Version:" SCRAPHEART_VERSION);
        EXPECT_EQ(heard.Count("music_title"), musicOn ? 1 : 0);
        EXPECT_TRUE(AudioMgr::GetMusicClipByID(AudioMgr::bgMusic));
    }
}

TEST_F(MenuTest, ThePauseViewPausesOffersANewRunOnlyBeyondTheFirstRoomAndLightsItsButtonsUnderThePointer) {
    LoadScene("FirstFloor");
    const auto& fullScreen = RecordMessages<bool>("UIFullScreenViewOpen");
    using enum UserViewSite;
    for (const auto [site, restartOffered] : {std::pair{LAND, false}, {WARGAME, true}}) {
        Send("UserEnterViewSite", {site});
        PressKey(KeyCode::Escape);
        ASSERT_TRUE(Shown("gameSetting/main")) << EnumName(site);
        EXPECT_TRUE(fullScreen.back());
        EXPECT_TRUE(GameMgr::GamePause());
        EXPECT_FALSE(Shown("hud/joyUI/main"));
        EXPECT_EQ(Shown("gameSetting/main/panel/buttons/restart"), restartOffered);
        EXPECT_TRUE(Shown("gameSetting/main/panel/buttons/title"));

        const std::string button = "gameSetting/main/panel/buttons/settings";
        Input::FeedMouseMove(PixelOf(Node(button)));
        Step();
        EXPECT_FALSE(Shown(button + "/off"));
        EXPECT_EQ(Node(button + "/on")->GetComponent<Image>()->GetColor(), Color::FromHex(0xa14d4a));

        Tap(PixelOf(Node("gameSetting/main/panel/buttons/continue")));
        EXPECT_FALSE(Shown("gameSetting/main"));
        EXPECT_FALSE(GameMgr::GamePause());
        EXPECT_FALSE(fullScreen.back());
        EXPECT_TRUE(Shown("hud/joyUI/main"));
        EXPECT_TRUE(Node(button + "/off")->ActiveSelf());
        EXPECT_EQ(Node(button + "/on")->GetComponent<Image>()->GetColor().a, 0);
    }
}

TEST_F(MenuTest, ThePauseViewRestartsTheFloorOrGoesBackToTheTitleBehindTheCurtain) {
    int cleared = 0;
    MessageCenter::RegisterOneResquest("ClearGameAsset", [&] { ++cleared; });
    for (const auto& [button, scene] : {std::pair{"restart", "FirstFloor"}, {"title", "StartScene"}}) {
        LoadScene("FirstFloor");
        ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); }));
        Send("UserEnterViewSite", {UserViewSite::WARGAME});
        PressKey(KeyCode::Escape);
        cleared = 0;
        Tap(PixelOf(Node(std::string("gameSetting/main/panel/buttons/") + button)));
        EXPECT_TRUE(Shown("loading/main"));
        StepSeconds(UIGameSetting::loadDelay + 0.2f);
        EXPECT_EQ(cleared, 1);
        EXPECT_EQ(Scenes::Current(), scene);
        ASSERT_TRUE(StepUntil([] { return !Shown("loading/main"); })) << button;
        EXPECT_FALSE(Shown("gameSetting/main"));
        EXPECT_FALSE(GameMgr::GamePause());
    }
}

TEST_F(MenuTest, TheSettingsSwitchMusicSoundsAndLanguageAndStoreThemOnlyWhenLeftByTheBackButton) {
    LoadScene("StartScene");
    TapTitle("settings");
    ASSERT_TRUE(Shown("settingView/main"));
    SoundLog heard;

    Tap(PixelOf(Node("settingView/main/music/toggle")));
    EXPECT_FALSE(GameMgr::MusicEnable());
    EXPECT_FALSE(Shown("settingView/main/music/toggle/arrow"));
    Tap(PixelOf(Node("settingView/main/music/toggle")));
    EXPECT_TRUE(Shown("settingView/main/music/toggle/arrow"));
    EXPECT_EQ(heard.Count("music_title"), 1);  // The title's music comes back.

    heard.Clear();
    Tap(PixelOf(Node("settingView/main/sound/toggle")));
    EXPECT_FALSE(GameMgr::AudioEnable());
    EXPECT_EQ(heard.Count("click_1"), 0);  // Switching sounds off is silent, and on is not.
    Tap(PixelOf(Node("settingView/main/sound/toggle")));
    EXPECT_EQ(heard.Count("click_1"), 1);

    for (const auto& [arrow, code, name] :
         {std::tuple{"right", "EN", "English"}, {"right", "CN", "简体中文"}, {"left", "EN", "English"}}) {
        Tap(PixelOf(Node(std::string("settingView/main/language/") + arrow)));
        EXPECT_EQ(GAssetMgr::IntCode(), code);
        EXPECT_EQ(TextOf("settingView/main/language/value"), name);
    }
    EXPECT_EQ(TextOf("settingView/main/title"), "Settings");
    EXPECT_EQ(TitleNode("start/text")->GetComponent<Label>()->Text(), "Start");
    EXPECT_FALSE(Preferences::Has("GameConfigData"));

    Tap(PixelOf(Node("settingView/main/back")));
    EXPECT_FALSE(Shown("settingView/main"));
    EXPECT_THAT(Preferences::GetString("GameConfigData"), testing::HasSubstr(R"("language":"EN")"));

    // The clean slate leaves what is in force.
    Tap(PixelOf(TitleNode("settings")));
    Tap(PixelOf(Node("settingView/main/clear")));
    EXPECT_FALSE(Preferences::Has("GameConfigData"));
    EXPECT_EQ(GAssetMgr::IntCode(), "EN");
}
