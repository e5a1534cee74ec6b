/*
 * Plays the touch controls of the first floor with simulated fingers and checks what is seen on
 * the screen, what is sent as messages and what PlayerInputAdapter reports. A finger keeps its
 * number from Began to Ended, and the tests rely on this to hold two sticks and a button at the
 * same time. Layout changes are written to MobileInputDataMgr first and take effect with the
 * message that they were saved.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/core/screen/FitSolution.h"
#include "support/ViewTest.h"

class ControlsTest : public ViewTest {
protected:
    // Screen pixels, counted from the lower left corner: one point for the moving stick and one
    // for the aiming stick.
    static constexpr Vector2 left{400, 300}, right{1200, 600};

    ControlsTest() { LoadScene("FirstFloor"); }

    static Ref<Transform> Button(std::string_view name) { return Node("hud/touchUI/main")->Find(name); }
    static Ref<RectNode> Stick(std::string_view name) { return RectNode::Of(*Node("hud/joyUI/main")->Find(name)); }
    // Both conditions are needed, because a stick can be active in the tree and still be faded out
    // completely.
    static bool Seen(std::string_view stick) {
        return Stick(stick)->ActiveInHierarchy() && Stick(stick)->GetComponent<UiGroup>()->Alpha() > 0;
    }
};

TEST_F(ControlsTest, AStickAppearsUnderTheFingerAndItsKnobFollowsWithinReach) {
    EXPECT_FALSE(Seen("move"));
    MoveFinger(0, TouchPhase::Began, left);
    EXPECT_TRUE(Seen("move"));
    EXPECT_FALSE(Seen("shoot"));
    EXPECT_THAT(PixelOf(Stick("move")), IsWithin(left, 0.1f));

    MoveFinger(0, TouchPhase::Moved, left + Vector2(30, 0));
    // The knob is placed in units of the interface, of which two make a pixel here: 30 pixels
    // become 60.
    EXPECT_THAT(Stick("move/knob")->AnchoredPosition(), IsWithin(Vector2(60, 0), 0.1f));
    MoveFinger(0, TouchPhase::Moved, left + Vector2(90, 120));
    // The finger is 150 pixels away, which is 300 units. The reach is 100, so the knob keeps the
    // direction and stops at (60, 80).
    EXPECT_THAT(Stick("move/knob")->AnchoredPosition(), IsWithin(Vector2(60, 80), 0.1f));

    // After a pause the finger steers from where it is then, and the picture must say so.
    GameMgr::SetGamePause();
    GameMgr::SetGameResume();
    Step();
    // The finger has not moved since (490, 420), yet the stick itself, which stood at (400, 300),
    // is now expected there.
    EXPECT_THAT(PixelOf(Stick("move")), IsWithin(left + Vector2(90, 120), 0.1f));

    MoveFinger(0, TouchPhase::Ended, left);
    EXPECT_FALSE(Seen("move"));
}

TEST_F(ControlsTest, FiringRestsWhileAThirdFingerHoldsAButtonAndNoStickStaysStuck) {
    TakeGun();
    // CountMessages hands out a reference that goes on counting, while shotsBefore and shotsAtEnd
    // below are copies of a moment.
    const int& shots = CountMessages("WeaponShoot");
    const int& jumps = CountMessages("RoleJumpStart");
    const Vector2 jump = PixelOf(Button("jump"));
    MoveFinger(0, TouchPhase::Began, left);
    MoveFinger(1, TouchPhase::Began, right);
    MoveFinger(0, TouchPhase::Moved, left + Vector2(100, 0));
    MoveFinger(1, TouchPhase::Moved, right + Vector2(0, -100));
    ASSERT_TRUE(StepUntil([&] { return shots > 0; }, 2));

    MoveFinger(2, TouchPhase::Began, jump);
    const int shotsBefore = shots;
    const float xBefore = PositionOf(Player()).x;
    StepSeconds(1.5f);
    // Holding the button for the whole time makes one jump, not one per frame. Walking goes on
    // meanwhile; the firing alone rests.
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(shots, shotsBefore);
    EXPECT_GT(PositionOf(Player()).x, xBefore);

    MoveFinger(2, TouchPhase::Ended, jump);
    EXPECT_TRUE(StepUntil([&] { return shots > shotsBefore; }, 2));

    // This time both sticks are let go while the button is still held.
    MoveFinger(2, TouchPhase::Began, jump);
    MoveFinger(1, TouchPhase::Ended, right);
    MoveFinger(0, TouchPhase::Ended, left);
    EXPECT_FALSE(Seen("move") || Seen("shoot"));
    const int shotsAtEnd = shots;
    // The firing was resting when its stick was let go. Lifting the last finger must not bring it
    // back, which the second after this would show.
    MoveFinger(2, TouchPhase::Ended, jump);
    StepSeconds(1);
    EXPECT_FALSE(Seen("shoot") || PlayerInputAdapter::IsShooting() || PlayerInputAdapter::IsWalking());
    EXPECT_EQ(shots, shotsAtEnd);
}

// An enemy that stands under a button is aimed at through it.
TEST_F(ControlsTest, AnAimThatSlidesOverAButtonStaysAnAim) {
    TakeGun();
    const int& shots = CountMessages("WeaponShoot");
    const int& reloads = CountMessages("PlayerReloadGun");
    const int& jumps = CountMessages("RoleJumpStart");
    MoveFinger(1, TouchPhase::Began, right);
    for (const char* button : {"reload", "jump"}) {
        MoveFinger(1, TouchPhase::Moved, PixelOf(Button(button)));
        // Taken after the finger has reached the button, so a shot from before the slide does not
        // count.
        const int before = shots;
        EXPECT_TRUE(StepUntil([&] { return shots > before; }, 1)) << "no shot over the " << button << " button";
    }
    // The finger is lifted over the button but was put down elsewhere, so this is not a press.
    // Aiming must stay possible afterwards.
    MoveFinger(1, TouchPhase::Ended, PixelOf(Button("jump")));
    Step();
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(jumps, 0);
    EXPECT_TRUE(PlayerInputAdapter::RightTouchEnable());
}

TEST_F(ControlsTest, ALayoutSavedBehindAFullScreenViewReachesButtonsAndSticks) {
    const auto opacity = [](Ref<SceneMember> node) { return node->GetComponent<Image>()->GetColor().a; };
    // With true a full-screen view opens and hides the sticks; the same message without a value,
    // further down, closes it again.
    Send("UIFullScreenViewOpen", {true});
    EXPECT_FALSE(Shown("hud/joyUI/main"));
    for (const auto& [field, value] : {std::pair{"posx", -1000}, {"posy", 500}, {"alpha", 0}, {"scale", 100}})
        MobileInputDataMgr::SetNumber("jump", field, value);
    MobileInputDataMgr::SetFlag("reload", "enable", false);
    // Deliberately above the range: an opacity of 150 has to end as 1.
    MobileInputDataMgr::SetNumber("move", "alpha", 150);
    MobileInputDataMgr::SetNumber("shoot", "scale", 0);
    Send("mobileInputDataSaveSuc");
    Send("UIFullScreenViewOpen");

    // Places are thousandths of half the screen, from its middle. On a height of 1080, 500 gives
    // 540 + 270 = 810, and -1000 gives the left edge.
    EXPECT_THAT(PixelOf(Button("jump")), IsWithin(Vector2(0, 810), 0.1f));
    EXPECT_FLOAT_EQ(Button("jump")->LocalScale().x, 2.5f);
    // An opacity of 0 still leaves 0.01.
    EXPECT_FLOAT_EQ(opacity(Button("jump/icon")), 0.01f);
    EXPECT_FALSE(Button("reload")->ActiveSelf());
    EXPECT_TRUE(Shown("hud/joyUI/main"));
    EXPECT_FLOAT_EQ(opacity(Stick("move/knob")), 1);
    // The ends of the size range: 0 gives a factor of 0.5 and 100 gives 2.5.
    EXPECT_FLOAT_EQ(Stick("shoot")->GetTransform()->LocalScale().x, 0.5f);
}

TEST_F(ControlsTest, ThePickButtonShowsOnlyInFrontOfGoods) {
    Send("UserEnterViewSite", {UserViewSite::WARGAME});
    Send("AreaTrigger", {"Elsewhere", true});
    // An area with another name must not bring up the button, even though it reports true as well.
    EXPECT_FALSE(Button("pick")->ActiveInHierarchy());
    Send("AreaTrigger", {"BoxTrigger", true});
    int picks = 0;
    PlayerInputAdapter::RegisterEvent(PlayerInputAdapter::PlayerInputType::PICK, [&] { ++picks; });
    Tap(PixelOf(Button("pick")));
    EXPECT_EQ(picks, 1);

    // The run is restarted on the spot.
    Send("UserEnterViewSite", {UserViewSite::LAND});
    // No message says that the area was left, so the change of site has to hide the button by
    // itself.
    EXPECT_FALSE(Button("pick")->ActiveInHierarchy());
}
