/*
 * Feeds raw touch, key and mouse events between frames and checks what Input reports after each
 * Step. Several changes of one finger or button within a frame are spread over the following
 * frames, so a short tap still shows its beginning and its end.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace {

class InputTest : public EngineTest {
protected:
    // "1:Began 2:Moved"
    std::string NextTouches() {
        Step();
        std::string text;
        for (const Touch& touch : Input::Touches())
            text += fmt::format(" {}:{}", touch.fingerId, EnumName(touch.phase));
        return text.empty() ? text : text.substr(1);
    }
};

}  // namespace

TEST_F(InputTest, EveryFingerIsReportedEveryFrameAlsoForATapShorterThanOne) {
    Input::FeedTouch(1, TouchPhase::Began, {10, 10});
    for (int tap = 0; tap < 2; ++tap) {
        Input::FeedTouch(2, TouchPhase::Began, {20, 20});
        Input::FeedTouch(2, TouchPhase::Ended, {30, 30});
    }
    EXPECT_EQ(NextTouches(), "1:Began 2:Began");
    EXPECT_EQ(NextTouches(), "1:Stationary 2:Ended");
    Input::FeedTouch(1, TouchPhase::Moved, {15, 15});
    EXPECT_EQ(NextTouches(), "1:Moved 2:Began");
    // Finger 2 still has the end of its second tap waiting, so it ends normally; finger 1 is held
    // down and gets canceled.
    Input::FeedReleaseAll();
    EXPECT_EQ(NextTouches(), "1:Canceled 2:Ended");
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, AClickShorterThanAFrameIsSeenWhereItWasMade) {
    Input::FeedMouseMove({5, 5});
    Input::FeedKey(KeyCode::MouseLeft, true);
    Input::FeedKey(KeyCode::MouseLeft, false);
    Input::FeedMouseMove({900, 900});
    Step();
    EXPECT_TRUE(Input::KeyPressed(KeyCode::MouseLeft));
    Step();
    EXPECT_TRUE(Input::KeyReleased(KeyCode::MouseLeft));
    // The later move waits until the release has been reported, so both halves of the click see
    // (5, 5).
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 5));
    Step();
    EXPECT_EQ(Input::PointerPosition(), Vector2(900, 900));
}
