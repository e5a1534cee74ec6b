// The game's window: it shows the scene, letterboxed to the logical screen's shape, and feeds `Input`.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

class FrameRenderer;
struct SDL_Window;
union SDL_Event;
struct Viewport;

class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        bool offscreen = false;  // Draws without a display.
    };

    // Reads the "1280x720" of a command line. Throws, with a sentence for the player, for anything else.
    static glm::ivec2 ParseSize(const std::string& text);

    // Throws, with a sentence for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    // In the display's own pixels.
    glm::ivec2 PixelSize() const;
    // Hands what has happened to `Input`. False once the window was closed, or the process told to stop.
    bool PollEvents();

    void Draw();
    // Of what `Draw` last drew.
    int DrawCalls() const;
    // What `Draw` drew, without the letterbox; to be called before `Present`.
    Bitmap ReadPixels() const;
    void Present();

private:
    // Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Viewport Letterbox() const;
    // `point` runs from (0, 0) at the window's top left to (1, 1).
    Vector2 ToScreen(Vector2 point) const;
    Vector2 MouseToScreen(int x, int y) const;
    void Handle(const SDL_Event& event);
    // Waits for the display's refresh only where that cannot slow the game below 60 frames a second.
    void MatchSwapToDisplay();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<FrameRenderer> renderer;
};
