/*
 * Works the layout editor by taps and drags and compares three places: the numbers in
 * MobileInputDataMgr, the editor's own picture and the real controls behind it. An edit changes
 * the numbers and the picture at once; the controls follow when a successful save sends its
 * message. Saving and gliding take real time, so several cases wait for the seconds given by
 * UIMobileInputSetting, in part while the game is paused.
 */
#include <fstream>

#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/screen/FitSolution.h"
#include "game/ui/layout/UIMobileInputSetting.h"
#include "support/TemporaryFolder.h"
#include "support/ViewTest.h"

// The editor, opened as a player opens it: from the settings over the paused first room.
class LayoutEditorTest : public ViewTest {
public:
    // Ends with a slash, so In() can append a path directly.
    static constexpr std::string_view editor = "MallocView/UIMobileInputSetting/main/";

    LayoutEditorTest() {
        LoadScene("FirstFloor");
        MessageCenter::MessageDispatch("UISettingViewCtr", {true});
        // The settings view needs a frame after its message before its button is looked up and
        // tapped; the editor gets one as well.
        Step();
        Tap(PixelOf(Node("settingView/main/layout/btn")));
        Step();
    }

    static std::string In(std::string_view path) { return std::string(editor) + std::string(path); }
    void TapIn(std::string_view path) { Tap(PixelOf(Node(In(path)))); }

    // Drags a node by its middle to this share of the screen, from its middle.
    void Drag(std::string_view path, Vector2 screenShare) {
        const Vector2 from = PixelOf(Node(In(path)));
        // A share runs from -1 to 1 across the screen: 0.4 leads to 0.7 of the width, and 1.5 to
        // 1.25, beyond the right edge.
        const Vector2 to = Application::ScreenSize() * (screenShare * 0.5f + 0.5f);
        MoveFinger(0, TouchPhase::Began, from);
        MoveFinger(0, TouchPhase::Moved, (from + to) / 2.0f);
        MoveFinger(0, TouchPhase::Moved, to);
        MoveFinger(0, TouchPhase::Ended, to);
    }

    static int Number(const std::string& key, const std::string& field) {
        // -1 stands for a number that is not stored. A place could be -1 as well, so it is a sign
        // of absence only where no place is expected.
        return MobileInputDataMgr::GetNumber(key, field).value_or(-1);
    }
};

TEST_F(LayoutEditorTest, ItSizesAndFadesTheChosenControlInStepsThatStopAtTheEnds) {
    // The aiming stick is chosen when the editor opens, so the panel starts with its values.
    ASSERT_TRUE(Node(In("shoot/sel"))->ActiveSelf());
    EXPECT_EQ(TextOf(In("panel/size/value")), "30%");
    EXPECT_EQ(TextOf(In("panel/opacity/value")), "70%");

    // Written past the editor after it has opened. The taps must start from these numbers and not
    // from a copy taken at the beginning.
    MobileInputDataMgr::SetNumber("shoot", "scale", 95);
    MobileInputDataMgr::SetNumber("shoot", "alpha", 5);
    TapIn("panel/size/plus");
    TapIn("panel/opacity/minus");
    EXPECT_EQ(Number("shoot", "scale"), 100);
    EXPECT_EQ(Number("shoot", "alpha"), 0);
    EXPECT_EQ(TextOf(In("panel/size/value")), "100%");
    EXPECT_EQ(TextOf(In("panel/opacity/value")), "0%");
    EXPECT_FLOAT_EQ(Node(In("shoot"))->LocalScale().x, 2.5f);
    // Even at 0 percent a trace of 0.01 remains.
    EXPECT_FLOAT_EQ(Node(In("shoot"))->GetComponent<UiGroup>()->Alpha(), 0.01f);

    // Pressing another chooses it, and the buttons act on it.
    MoveFinger(0, TouchPhase::Began, PixelOf(Node(In("reload"))));
    MoveFinger(0, TouchPhase::Ended, PixelOf(Node(In("reload"))));
    EXPECT_FALSE(Node(In("shoot/sel"))->ActiveSelf());
    EXPECT_TRUE(Node(In("reload/sel"))->ActiveSelf());
    TapIn("panel/size/minus");
    EXPECT_EQ(Number("reload", "scale"), 20);
    // The stick chosen before keeps its size, so the tap changed the new choice alone.
    EXPECT_EQ(Number("shoot", "scale"), 100);
}

TEST_F(LayoutEditorTest, ADraggedButtonKeepsItsPlaceInThousandthsOfHalfTheScreenAndNeverBeyondIt) {
    // The middle case is dropped outside the screen and must be stored as 1000, the edge. The
    // height stays at -0.5 each time and gives -500.
    for (const auto& [share, thousandths] : {std::pair{0.4f, 400}, {1.5f, 1000}, {-0.7f, -700}}) {
        Drag("jump", {share, -0.5f});
        EXPECT_NEAR(Number("jump", "posx"), thousandths, 2) << share;
        EXPECT_NEAR(Number("jump", "posy"), -500, 2);
        EXPECT_NEAR(RectOf(In("jump"))->AnchoredPosition().x, thousandths / 1000.0f * FitSolution::deviceUIHalfScreen.x,
                    4);
    }
    // A stick appears where the finger lands, so its place is not kept.
    Drag("move", {0.2f, 0.2f});
    // -1 means that nothing was stored for the stick.
    EXPECT_EQ(Number("move", "posx"), -1);
}

TEST_F(LayoutEditorTest, HidingTheChosenButtonChoosesTheAimingStickAndShowingItAgainExplainsIt) {
    MoveFinger(0, TouchPhase::Began, PixelOf(Node(In("jump"))));
    MoveFinger(0, TouchPhase::Ended, PixelOf(Node(In("jump"))));
    TapIn("panel/hideJump/box");
    EXPECT_FALSE(Shown(In("jump")));
    EXPECT_TRUE(Shown(In("panel/hideJump/box/arrow")));
    // The hidden button cannot stay chosen, so the choice goes back to the aiming stick.
    EXPECT_TRUE(Node(In("shoot/sel"))->ActiveSelf());
    EXPECT_EQ(MobileInputDataMgr::GetFlag("jump", "enable"), false);
    // Hiding needs no explanation; the text comes up when the button is shown again.
    EXPECT_FALSE(Shown("textDesInfo/main"));

    TapIn("panel/hideJump/box");
    EXPECT_TRUE(Shown(In("jump")));
    EXPECT_FALSE(Shown(In("panel/hideJump/box/arrow")));
    EXPECT_TRUE(Shown("textDesInfo/main"));
}

TEST_F(LayoutEditorTest, SavingStoresOnceASecondAlsoWhileTheGameIsPausedAndTheControlsFollow) {
    GameMgr::SetGamePause();
    const int& saved = CountMessages("mobileInputDataSaveSuc");
    Drag("reload", {0.5f, 0});
    TapIn("panel/save");
    TapIn("panel/save");
    // The second tap falls into the lock that the first one started, so one message is sent.
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(Shown("textDesInfo/main"));
    // A drag lands on whole pixels, so the stored thousandths may miss by one.
    EXPECT_NEAR(Number("reload", "posx"), 500, 1);
    // The text in the store must hold the same number as the manager, whatever pixel the drag
    // ended on.
    EXPECT_THAT(Preferences::GetString("mobileInputData"),
                testing::HasSubstr("\"posx\":" + std::to_string(Number("reload", "posx"))));
    EXPECT_NEAR(RectOf("hud/touchUI/main/reload")->AnchoredPosition().x, 0.5f * FitSolution::deviceUIHalfScreen.x, 4);

    // The game is still paused here, so the lock must run on a clock that the pause does not stop.
    StepSeconds(UIMobileInputSetting::lockSeconds + 0.1f);
    TapIn("panel/save");
    EXPECT_EQ(saved, 2);
}

TEST_F(LayoutEditorTest, ResetGoesBackToTheDefaultWithoutTellingTheControls) {
    const int& saved = CountMessages("mobileInputDataSaveSuc");
    // A place in the middle differs clearly from the default of 880, so the checks below can tell
    // the two apart.
    Drag("jump", {0, 0});
    TapIn("panel/save");
    StepSeconds(UIMobileInputSetting::lockSeconds + 0.1f);
    TapIn("panel/reset");
    EXPECT_EQ(Number("jump", "posx"), 880);
    // Reset removes the stored text instead of writing the default into it.
    EXPECT_FALSE(Preferences::Has("mobileInputData"));
    EXPECT_NEAR(RectOf(In("jump"))->AnchoredPosition().x, 0.88f * FitSolution::deviceUIHalfScreen.x, 4);
    // The real button stays where the save had put it, since no second message was sent.
    EXPECT_NEAR(RectOf("hud/touchUI/main/jump")->AnchoredPosition().x, 0, 4);
    EXPECT_EQ(saved, 1);
}

TEST_F(LayoutEditorTest, ThePanelDroppedHalfOffTheScreenGlidesBackToItsEdgeAndTheEditorClosesForGood) {
    const auto panel = RectOf(In("panel"));
    // The leftmost middle at which the whole panel is still visible: the left edge plus half its
    // width.
    const float edge = -FitSolution::deviceUIHalfScreen.x + panel->Width() / 2;
    GameMgr::SetGamePause();
    Drag("panel/grip", {-1, 0.5f});
    // Right after the drop the panel is still outside, which shows that it glides and does not
    // jump.
    EXPECT_LT(panel->AnchoredPosition().x, edge - 50);
    // While it glides the panel takes no pointer; it does so again when it has arrived, even with
    // the game paused.
    EXPECT_FALSE(panel->GetComponent<Image>()->ReceivesPointer());
    StepSeconds(UIMobileInputSetting::glideSeconds + 0.05f);
    EXPECT_NEAR(panel->AnchoredPosition().x, edge, 1);
    EXPECT_TRUE(panel->GetComponent<Image>()->ReceivesPointer());

    TapIn("panel/quit");
    EXPECT_FALSE(Node("MallocView/UIMobileInputSetting"));
    // The settings from which the editor was opened are still there behind it.
    EXPECT_TRUE(Shown("settingView/main"));
}

TEST_F(LayoutEditorTest, ASaveThatDoesNotReachTheDeviceSaysSoAndTellsTheControlsNothing) {
    const TemporaryFolder folder;
    // The stream is a temporary, so the file is written and closed at the end of this statement.
    std::ofstream(folder.Path() / "blocker") << "a file, not a folder";
    // A folder cannot be created below a plain file, so saving has to fail here.
    Preferences::Open(folder.Path() / "blocker" / "inside");
    const int& saved = CountMessages("mobileInputDataSaveSuc");
    TapIn("panel/save");
    // The message would make the controls take over a layout that is lost at the next start.
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(StepUntil([] { return TextOf("textDesInfo/main/content") == GAssetMgr::GetIntStr("ui_saveFailed"); }));
}
