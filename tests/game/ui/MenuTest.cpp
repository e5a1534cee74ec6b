#include "engine/audio/SoundLog.h"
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
