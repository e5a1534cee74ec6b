#include "engine/ui/Canvas.h"
#include "game/core/data/GAssetMgr.h"
#include "game/levels/tutorial/TeachMachine.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "support/LevelTest.h"

namespace {

class TutorialTest : public LevelTest {
protected:
    static Ref<RoleProperty> Robot(const char* name) { return Scenes::FindObject(name)->GetComponent<RoleProperty>(); }

    // With the automatic aim.
    bool ShootDown(Ref<RoleProperty> robot, float seconds) {
        HoldAim();
        const bool dead = StepUntil([&] { return !robot || robot->IsDead(); }, seconds);
        ReleaseAim();
        return dead;
    }

    static bool HintShown(const std::string& name) {
        return Scenes::FindObject("script")->GetTransform()->Find("hints/" + name)->ActiveInHierarchy();
    }

    static Vector2 PixelOf(Ref<Transform> node) { return Canvas::WorldToScreen(node->Position()); }

    // In the open role panel, from the first carried item to the first free site.
    void DragItemToSite() {
        const auto panel = Scenes::Find<UIRoleInfo>();
        const int fitted = std::ssize(PlayerPackage()->EquipProsthesis());
        const Vector2 from = PixelOf(panel->GetProsthesisViewNode(0)->Find("appear/box"));
        const Vector2 to = PixelOf(panel->GetRoleEquipProBack(fitted)->Find("box/unEquip"));

        Input::FeedTouch(0, TouchPhase::Began, from);
        for (const float share : {0.3f, 0.6f, 1.0f}) {
            Step(5);
            Input::FeedTouch(0, TouchPhase::Moved, Lerp(from, to, share));
        }
        Step(5);
        Input::FeedTouch(0, TouchPhase::Ended, to);
        StepSeconds(1.5f);
        ASSERT_EQ(std::ssize(PlayerPackage()->EquipProsthesis()), fitted + 1);
    }

    void TogglePanel() {
        const bool wasOpen = GameMgr::GamePause();
        PressKey(KeyCode::Tab);
        StepSeconds(0.5f);
        ASSERT_NE(GameMgr::GamePause(), wasOpen);
    }

    static std::string Text(const char* key) { return GAssetMgr::GetIntStr(key); }

    const std::vector<bool>& viewsUnlocked = RecordMessages<bool>("UIViewTouchEnable");
};

TEST_F(TutorialTest, LeadsFromItsFirstStepToItsDoor) {
    const int& hits = CountMessages("RoleHitted");
    LoadScene("TeachScene");
    StepSeconds(1);
    EXPECT_EQ(tip, "");
    EXPECT_FALSE(viewsUnlocked.back());

    ASSERT_TRUE(WalkTo({12, 11.25f}));
    EXPECT_EQ(tip, Text("teach_pickGun"));
    EXPECT_TRUE(HintShown("gun"));
    ASSERT_TRUE(WalkTo({15, 11.25f}));  // Along the wall, and still not past the gun.
    EXPECT_EQ(tip, Text("teach_shootEnemy"));
    EXPECT_FALSE(HintShown("gun"));  // A hint that marks a thing goes with it.
    ASSERT_TRUE(ShootDown(Robot("firstRobot"), 5));

    // Walking into the stream costs no heart, only the way.
    ASSERT_TRUE(WalkTo({18.5f, 11.6f}));
    EXPECT_EQ(tip, Text("teach_jump"));
    const int hitsBefore = hits;
    HoldMove({1, 0});
    ASSERT_TRUE(StepUntil([&] { return hits > hitsBefore; }, 2));
    EXPECT_LT(PositionOf(Player()).x, 18);
    EXPECT_EQ(Player()->Heart(), Player()->HeartMax());

    // Nor does the short safety after a hit carry the player through.
    StepSeconds(4);
    EXPECT_LT(PositionOf(Player()).x, 19.5f);
    ReleaseMove();
    StepSeconds(1.5f);
    ASSERT_TRUE(WalkTo({18.9f, 11.6f}));
    HoldMove({1, 0});
    PressKey(KeyCode::Space);
    ASSERT_TRUE(WalkTo({22, 11.6f}, 3));
    EXPECT_EQ(tip, Text("teach_pickPro"));

    ASSERT_TRUE(WalkTo({24.4f, 11.25f}));
    EXPECT_EQ(tip, Text("teach_tabOpen"));
    EXPECT_TRUE(viewsUnlocked.back());

    // The robot behind the cover is out of reach until the item is fitted.
    ASSERT_TRUE(WalkTo({27, 11.6f}));
    const Ref<RoleProperty> covered = Robot("coverRobot");
    EXPECT_FALSE(ShootDown(covered, 4));
    TogglePanel();
    DragItemToSite();
    Tap(Application::ScreenSize() / 2.0f);  // Ends the explanation of the fitted item.
    StepSeconds(1.2f);
    TogglePanel();
    EXPECT_EQ(tip, Text("teach_shootWall"));
    EXPECT_TRUE(HintShown("target"));
    ASSERT_TRUE(ShootDown(covered, 6));
    EXPECT_FALSE(HintShown("target"));

    ASSERT_TRUE(WalkTo({30, 11.6f}));
    EXPECT_EQ(tip, Text("teach_pickAllPro"));
    EXPECT_FALSE(HintShown("item2"));
    EXPECT_FALSE(HintShown("item3"));
    TogglePanel();
    DragItemToSite();
    DragItemToSite();
    TogglePanel();
    EXPECT_EQ(tip, Text("teach_showSkill"));

    ASSERT_TRUE(WalkTo({29.8f, 12.8f}));
    EXPECT_EQ(tip, Text("teach_enterRoom"));
    Cross(Doors().front());
    EXPECT_EQ(Scenes::Current(), "FirstFloor");
    EXPECT_FALSE(GameMgr::FirstTeachRoom());
    EXPECT_FALSE(GameMgr::GamePause());
    EXPECT_TRUE(WalkTo({15, 11.4f}));
}

// The corridor is the tutorial's only way east, and a player keeps to whichever side of it he likes: the gun and every
// item on it must be taken by walking past, along either wall. The last two lie where the corridor opens into a hall.
TEST_F(TutorialTest, ItsGunAndItemsAreTakenAlongEitherWallOfTheCorridor) {
    const struct {
        const char* thing;
        float x, top;  // The highest lane past it.
    } things[]{{"gun", 13.47f, 11.8f}, {"item1", 23.7f, 11.8f}, {"item2", 28.9f, 12.1f}, {"item3", 29.9f, 12.1f}};
    for (const auto& [thing, x, top] : things) {
        for (const float lane : {11.25f, top}) {
            LoadScene("TeachScene");
            StepSeconds(1);
            PlacePlayer({x - 0.8f, lane});
            ASSERT_TRUE(WalkTo({x + 0.8f, lane}, 3)) << thing << " blocks the lane at " << lane;
            StepSeconds(0.2f);
            const bool taken = PlayerPackage()->CurrentHandGun() || !PlayerPackage()->Prosthesis().empty();
            EXPECT_TRUE(taken) << thing << " is passed by along the lane at " << lane;
        }
    }
}

TEST_F(TutorialTest, LeftEarlyItLeavesNoLockAndNoHandlerBehind) {
    const auto visit = [this] {
        LoadScene("TeachScene");
        LoadScene("FirstFloor");
        return MessageCenter::RegistrationCount();
    };
    const int handlers = visit();
    EXPECT_TRUE(viewsUnlocked.back());
    EXPECT_EQ(visit(), handlers);
}

TEST_F(TutorialTest, TheMachineWantsThreeSecondsAndThenCannotBeStopped) {
    LoadScene("FirstFloor");
    TakeGun();
    const auto& curtain = RecordMessages<bool>("LoadingControl");
    const Vector2 pad = PositionOf(Scenes::Find<TeachMachine>());

    // Feet on the pad's near rim count.
    PlacePlayer(pad + Vector2(0, -0.24f));
    EXPECT_EQ(tip, Text("land_teachMachine"));
    StepSeconds(2.5f);
    PlacePlayer(pad + Vector2(1, 0));
    StepSeconds(2);
    EXPECT_TRUE(curtain.empty());

    PlacePlayer(pad);
    StepSeconds(3.1f);
    EXPECT_THAT(curtain, testing::ElementsAre(true));

    StepInto(Doors().front());
    ASSERT_TRUE(StepUntil([] { return Scenes::Current() == "TeachScene"; }, 2));
    Step(3);
    EXPECT_FALSE(curtain.back());
    EXPECT_TRUE(WalkTo({12, 11.6f}));
}

}  // namespace
