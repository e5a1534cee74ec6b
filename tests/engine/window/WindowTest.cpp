/*
 * Sends SDL events through a real offscreen window and checks how they arrive as input, with
 * positions mapped from the window to the picture inside its bars.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

// A square window around a 16:9 screen: bars of 140 pixels lie above and below the picture.
class WindowTest : public EngineTest {
protected:
    // Goes through SDL's queue and then steps, so the input is visible on return.
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        ASSERT_TRUE(window.PollEvents());
        Step();
    }

    Window window{{.size = {640, 640}, .offscreen = true}};
};

TEST_F(WindowTest, ThePictureAndThePointersAreLetterboxed) {
    window.Draw();
    EXPECT_EQ(window.ReadPixels().size, glm::ivec2(640, 360));

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 160, .y = 140}});
    EXPECT_TRUE(Input::KeyPressed(KeyCode::MouseLeft));
    // 160 of 640 across becomes 480 of 1920; 140 down is the picture's top edge, hence 1080.
    EXPECT_THAT(Input::MousePosition(), IsNear({480, 1080}));
    EXPECT_TRUE(Input::Touches().empty());

    // Finger positions are fractions of the window: 500 of 640 is the picture's bottom edge, hence
    // 0.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -5, .x = 1, .y = 500 / 640.0f}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_GE(Input::Touches()[0].fingerId, 0);
    EXPECT_THAT(Input::Touches()[0].position, IsNear({1920, 0}));
}

TEST_F(WindowTest, LosingTheFocusLetsGoOfKeys) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
    EXPECT_TRUE(Input::KeyHeld(KeyCode::W));
    // No key release is sent; the focus loss alone must let go.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::KeyHeld(KeyCode::W));
}
