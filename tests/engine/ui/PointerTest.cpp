/*
 * Feeds touches and mouse input to a small canvas and compares the order of pointer events its
 * buttons hear. Recorders on the two buttons append to one shared string, and each helper steps
 * the engine and takes the string out, leaving it empty for the next check. An expected string
 * therefore covers only what happened since the last one. Pointer positions run over 1920 by 1080
 * pixels, half as many as the canvas has units.
 */
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiGroup.h"
#include "support/EngineTest.h"

namespace {

// Shared by both recorders, so that the order of events between the buttons shows too.
std::string heard;

class PointerRecorder : public Component, public PointerListener {
public:
    std::function<void()> onDown;

private:
    void Note(std::string_view what) { heard += fmt::format("{}{}:{}", heard.empty() ? "" : " ", Name(), what); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnPointerDown(const PointerEvent& event) override {
        // Names the node the pointer was really over, which may be a child of the listening one.
        Note(fmt::format("down({})", event.entered->Name()));
        // Called after noting, so the press is on record even when the callback throws or destroys
        // the owner.
        if (onDown) onDown();
    }
};

// Two buttons of 100 pixels; the first has an icon, and the second a hit area of 200.
class PointerTest : public EngineTest {
protected:
    // Button a is centred at -1000 on a canvas 3840 wide: (1920 - 1000) / 2 = 460.
    static constexpr Vector2 atA{460, 540}, atB{1460, 540}, nowhere{960, 100};

    std::string Finger(TouchPhase phase, Vector2 position, int id = 0) {
        Input::FeedTouch(id, phase, position);
        return Heard();
    }
    std::string Heard(int frames = 1) {
        Step(frames);
        return std::exchange(heard, {});
    }
    std::string Tapped(Vector2 position) {
        Tap(position);
        return Heard();
    }

    // The icon has no listener of its own, so a press on it has to travel up to a. The cover comes
    // last and is fully transparent; it starts inactive so that it blocks only the test that
    // switches it on.
    Ref<Transform> canvas = Make(R"({"components": {"Canvas": {}, "UiGroup": {}}, "children": {
        "a": {"components": {"RectNode": {"position": [-1000, 0], "size": 200}, "Image": {}},
              "children": {"icon": {"components": {"RectNode": {"size": 100}, "Image": {}}}}},
        "b": {"components": {"RectNode": {"position": [1000, 0], "size": 200}, "Image": {"hitPadding": 100}}},
        "cover": {"active": false, "components": {"Image": {"color": "#00000000"}}}}})")
                                ->GetTransform();
    Ref<PointerRecorder> a = canvas->Find("a")->AddComponent<PointerRecorder>();
    Ref<PointerRecorder> b = canvas->Find("b")->AddComponent<PointerRecorder>();
};

}  // namespace

TEST_F(PointerTest, ATapBubblesToTheNearestListenerAndEndsInUpClickExit) {
    EXPECT_EQ(Tapped(atA), "a:enter a:down(icon) a:up a:click a:exit");
    // Button a reaches 50 pixels from its middle, so 90 misses it. The padding widens b to 100
    // each way, so the same offset hits.
    EXPECT_EQ(Tapped(atA + Vector2(90, 0)), "");
    EXPECT_EQ(Tapped(atB + Vector2(90, 0)), "b:enter b:down(b) b:up b:click b:exit");
}

TEST_F(PointerTest, ADragStaysWithThePressedNodeEvenHiddenWhileOthersAreEntered) {
    Finger(TouchPhase::Began, atA);
    // Two pixels are too little to count as a drag.
    EXPECT_EQ(Finger(TouchPhase::Moved, atA + 2.0f), "");
    EXPECT_EQ(Finger(TouchPhase::Moved, atA + 40.0f), "a:drag") << "leaving the icon is not leaving the button";
    a->SetActive(false);
    // Hiding a makes the pointer leave it, but the press is still held by a. So b is entered and
    // gets no drag.
    EXPECT_EQ(Finger(TouchPhase::Moved, atB), "a:exit b:enter a:drag");
    EXPECT_EQ(PointerDispatcher::PressedBy(0), a->GetSceneObject());
    // Released over b, the press ends on a without a click, and b only sees the finger leave.
    EXPECT_EQ(Finger(TouchPhase::Ended, atB), "a:up b:exit");
}

TEST_F(PointerTest, FingersWorkAtOnceAndACancelledOneDoesNotClick) {
    Finger(TouchPhase::Began, atA, 3);
    EXPECT_EQ(Finger(TouchPhase::Began, atB, 7), "b:enter b:down(b)");
    EXPECT_EQ(Input::Touches().size(), 2u);
    // Cancelling finger 3 must leave finger 7 pressed, so that it can still click below.
    EXPECT_EQ(Finger(TouchPhase::Canceled, atA, 3), "a:up a:exit");
    EXPECT_EQ(Finger(TouchPhase::Ended, atB, 7), "b:up b:click b:exit");
}

TEST_F(PointerTest, TheMouseHoversAndClicks) {
    Input::FeedMouseMove(atB);
    EXPECT_EQ(Heard(), "b:enter");
    Input::FeedKey(KeyCode::MouseLeft, true);
    Input::FeedKey(KeyCode::MouseLeft, false);
    // Press and release are both fed before a frame runs, and neither may be lost. Unlike a lifted
    // finger, the mouse stays over the button, so no exit follows.
    EXPECT_EQ(Heard(2), "b:down(b) b:up b:click");
    Input::FeedMouseMove(nowhere);
    EXPECT_EQ(Heard(), "b:exit");
}

TEST_F(PointerTest, ACoverTakesPointersUnlessItOrAGroupLetsThemPass) {
    canvas->Find("cover")->SetActive(true);
    EXPECT_EQ(Tapped(atB), "");
    // The cover stays visible to the layout but lets pointers through to the button beneath.
    canvas->Find("cover")->GetComponent<Graphic>()->SetReceivesPointer(false);
    EXPECT_NE(Tapped(atB), "");
    canvas->GetComponent<UiGroup>()->SetBlocksPointer(false);
    // With the whole group letting pointers pass, the buttons in it hear nothing either.
    EXPECT_EQ(Tapped(atB), "");
}

TEST_F(PointerTest, AListenerMayDestroyItsOwnerOrThrow) {
    a->onDown = [this] { a->GetSceneObject()->Destroy(); };
    // Nothing follows the press, because the listener is gone before up, click and exit are due.
    EXPECT_EQ(Tapped(atA), "a:enter a:down(icon)");
    b->onDown = [] { throw std::runtime_error("broken button"); };
    // A throwing listener is reported as a fault, but the rest of the tap still reaches it.
    EXPECT_EQ(Tapped(atB), "b:enter b:down(b) b:up b:click b:exit");
    ExpectFault("broken button");
}
