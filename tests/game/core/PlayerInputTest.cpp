/*
 * Feeds raw touches, keys and mouse moves into Input, mostly one event to a frame, and checks
 * which commands PlayerInputAdapter sends to its registered handlers. A finger takes the move
 * stick or the aim stick by the half of the screen it starts in, and the vector sent is its offset
 * from there. Keys and the mouse drive the same commands. GInputMgr's touch switch can hold these
 * back, whereas the bindings made with AddInput go on working.
 */
#include "game/core/input/GInputMgr.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "support/GameTest.h"

namespace {

using Command = PlayerInputAdapter::PlayerInputType;
using enum TouchPhase;

constexpr Vector2 leftSpot{400, 500}, rightSpot{1400, 500};

class PlayerInputTest : public GameTest {
protected:
    PlayerInputTest() {
        PlayerInputAdapter::RegisterEvent(Command::MOVE, [this](const Boxed& v) { move = v.As<Vector2>(); });
        PlayerInputAdapter::RegisterEvent(Command::SHOOT, [this](const Boxed& v) { shot = v.As<Vector3>(); });
        PlayerInputAdapter::RegisterEvent(Command::JUMP, [this] { ++jumps; });
    }

    // Each leaves in `move` and `shot` what its one frame sent.
    void Frame() {
        // Emptied first, so that no value means no command in this frame, as distinct from a
        // command that carries a zero vector.
        move.reset();
        shot.reset();
        Step();
    }
    void Finger(int id, TouchPhase phase, Vector2 position) {
        Input::FeedTouch(id, phase, position);
        Frame();
    }
    void Key(KeyCode key, bool down) {
        Input::FeedKey(key, down);
        Frame();
    }

    std::optional<Vector2> move;
    std::optional<Vector3> shot;
    int jumps = 0;
};

}  // namespace

TEST_F(PlayerInputTest, EachStickActsBeyondItsOwnZone) {
    Finger(0, Began, leftSpot);
    Finger(1, Began, rightSpot);
    // The move stick stays still up to and including 10. Beyond that it sends the whole offset,
    // 10.5 and not 0.5.
    Finger(0, Moved, leftSpot + Vector2(10, 0));
    EXPECT_FALSE(move);
    Finger(0, Moved, leftSpot + Vector2(10.5f, 0));
    EXPECT_EQ(move, Vector2(10.5f, 0));

    // Up to 50 the aim stick does shoot, but with a zero vector; from 51 on it sends the
    // direction.
    Finger(1, Moved, rightSpot + Vector2(0, 50));
    EXPECT_EQ(shot, Vector3(0));
    Finger(1, Moved, rightSpot + Vector2(0, 51));
    EXPECT_EQ(shot, Vector3(0, 51, 0));
    EXPECT_TRUE(move) << "a resting finger keeps its stick pushed";
}

TEST_F(PlayerInputTest, AFlickJumpsOnlyWhileTheJumpButtonIsSwitchedOff) {
    const auto flick = [&](float length) {
        Finger(0, Began, leftSpot);
        Finger(0, Ended, leftSpot + Vector2(length, 0));
        // Returns the jumps of this flick and sets the counter back to 0 for the next.
        return std::exchange(jumps, 0);
    };
    EXPECT_EQ(flick(200), 0);

    MobileInputDataMgr::SetFlag("jump", "enable", false);
    // The changed flag is announced by this message before the flicks are tried again.
    MessageCenter::MessageDispatch("mobileInputDataSaveSuc");
    EXPECT_EQ(flick(79), 0);
    // The shortest flick that jumps is 80, since 79 gives nothing.
    EXPECT_EQ(flick(80), 1);
    // Switching jumping off altogether also stops the flick, whatever its length.
    PlayerInputAdapter::SetJumpEnable(false);
    EXPECT_EQ(flick(200), 0);
}

TEST_F(PlayerInputTest, AFingerThatCrossesTheMiddleKeepsItsStickAndTakesNoOther) {
    Finger(0, Began, leftSpot);
    // The stick belongs to the place where the finger went down, so crossing over neither stops
    // the walking nor starts a shot.
    Finger(0, Moved, rightSpot);
    EXPECT_TRUE(move);
    EXPECT_FALSE(PlayerInputAdapter::IsShooting());
    Finger(0, Ended, rightSpot);

    Finger(1, Began, rightSpot);
    Finger(1, Moved, leftSpot);
    EXPECT_TRUE(shot);
    EXPECT_FALSE(PlayerInputAdapter::IsWalking());
}

TEST_F(PlayerInputTest, AFingerOnAButtonDoesNotShootAndFreesTheAimStickWhenItLifts) {
    // Puts the adapter in the state of a finger resting on a button, without building one.
    PlayerInputAdapter::SetRightTouchEnable(false);
    Finger(1, Began, rightSpot);
    Frame();
    EXPECT_FALSE(shot);
    Finger(1, Ended, rightSpot);
    EXPECT_FALSE(PlayerInputAdapter::IsShooting());
}

TEST_F(PlayerInputTest, AFingerHeldThroughAPauseStartsAgainWhereItIs) {
    Finger(0, Began, leftSpot);
    Finger(0, Moved, leftSpot + Vector2(100, 0));
    GameMgr::SetGamePause();
    GameMgr::SetGameResume();
    // No frame runs between pause and resume, so the calls themselves must make the stick start
    // afresh. The finger's present place becomes the new origin: the same point gives no move, and
    // 20 further up gives (0, 20) instead of (100, 20).
    Finger(0, Moved, leftSpot + Vector2(100, 0));
    EXPECT_FALSE(move);
    Finger(0, Moved, leftSpot + Vector2(100, 20));
    EXPECT_EQ(move, Vector2(0, 20));
}

TEST_F(PlayerInputTest, KeysHoldTheMoveStickWhileTouchIsOnAndNeverFlick) {
    // With the jump button off a flick would jump, so letting go of the keys below could be
    // mistaken for one.
    MobileInputDataMgr::SetFlag("jump", "enable", false);
    PlayerInputAdapter::UserInputInt();

    Key(KeyCode::W, true);
    Key(KeyCode::Left, true);
    ASSERT_TRUE(move);
    // Up and left together point to 135 degrees.
    EXPECT_NEAR(AngleOf(*move), 135, 0.01f);

    GInputMgr::SetTouchEnable(false);
    // Pressed while touch is off, so it must not jump; the zero jumps checked further down cover
    // this press too.
    Key(KeyCode::Space, true);
    EXPECT_FALSE(move);
    GInputMgr::SetTouchEnable(true);
    Key(KeyCode::Space, false);
    // The two direction keys were held all the time and take effect again without a new press.
    EXPECT_TRUE(PlayerInputAdapter::IsWalking());

    Key(KeyCode::W, false);
    Key(KeyCode::Left, false);
    EXPECT_FALSE(PlayerInputAdapter::IsWalking());
    EXPECT_EQ(jumps, 0);
    PressKey(KeyCode::Space);
    EXPECT_EQ(jumps, 1);
}

TEST_F(PlayerInputTest, TheMouseShootsUnlessItWentDownOnTheUi) {
    Make(R"({"components": {"Canvas": {}}, "children": {"button": {"components": {
        "RectNode": {"size": [400, 400]}, "Image": {}}}}})");
    Input::FeedMouseMove(Application::ScreenSize() / 2.0f);
    Key(KeyCode::MouseLeft, true);
    // The pointer leaves the button with the mouse still down, and the press goes on counting as
    // one on the UI.
    Input::FeedMouseMove(leftSpot);
    Frame();
    EXPECT_FALSE(shot);
    Key(KeyCode::MouseLeft, false);

    Key(KeyCode::MouseLeft, true);
    ASSERT_TRUE(shot);
    // This press begins off the button and left of the middle, so it shoots left at once, from
    // beyond the auto-aim zone.
    EXPECT_LT(shot->x, -PlayerInputAdapter::autoAimZone);
    Key(KeyCode::MouseLeft, false);
    EXPECT_FALSE(PlayerInputAdapter::IsShooting());
}

TEST_F(PlayerInputTest, ABindingFiresByKeyOrIdAlsoInThePauseButNotOnceItsOwnerIsGone) {
    using enum GInputMgr::InputCallType;
    const auto owner = SceneObject::Create("view");
    std::string fired;
    for (const auto& [id, type] : {std::pair("d", BUTTONDOWN), {"k", BUTTONKEEP}, {"u", BUTTONUP}}) {
        GInputMgr::AddInput(id, KeyCode::F, type, {owner, [&fired, id] { fired += id; }});
    }
    GameMgr::SetGamePause();
    GInputMgr::SetTouchEnable(false);
    Key(KeyCode::F, true);
    Frame();
    Key(KeyCode::F, false);
    GInputMgr::InputAction("d");
    // The first frame gives d and k, the held frame another k, the release u, and the call by id
    // the last d.
    EXPECT_EQ(fired, "dkkud");

    owner->Destroy();
    Step();
    PressKey(KeyCode::F);
    GInputMgr::InputAction("d");
    EXPECT_EQ(fired, "dkkud");
}
