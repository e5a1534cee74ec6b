#include "engine/window/Window.h"

#include <SDL.h>

#include <sstream>

#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"

namespace {

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

// Letters go by their place on the keyboard, so that the steering keys stay together in every layout.
KeyCode KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<KeyCode>('a' + (code - SDL_SCANCODE_A));
    static const std::map<SDL_Scancode, KeyCode> others{
        {SDL_SCANCODE_TAB, KeyCode::Tab},     {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_SPACE, KeyCode::Space}, {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_UP, KeyCode::Up},       {SDL_SCANCODE_DOWN, KeyCode::Down},
        {SDL_SCANCODE_LEFT, KeyCode::Left},   {SDL_SCANCODE_RIGHT, KeyCode::Right}};
    const auto found = others.find(code);
    return found == others.end() ? KeyCode::None : found->second;
}

int FingerId(const SDL_TouchFingerEvent& finger) {
    return static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// What SDL keeps for the GL library, which stays loaded, is no leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n";
}

// The GL driver's threads keep thread-local storage in libraries that it loads itself. Where the leak check follows
// each such block by its own hook, it can be handed a block that is already gone and crash at exit; it then scans
// the threads' storage as a whole instead.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

Window::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // Without a display SDL falls back to drawing where nobody can see it, which is of use only when asked for.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video(options.offscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Mesa frees some of what it holds only as it is unloaded, and by then the leak check of a sanitized build can no
    // longer tell whose it was. The GL library, chosen by the attributes above, therefore stays loaded until the end.
    SDL_GL_LoadLibrary(nullptr);

    // A window turns full-screen a moment after it opens; the logical screen needs the final shape from the start.
    glm::ivec2 size = options.size;
    SDL_DisplayMode desktop;
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {desktop.w, desktop.h};

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("This computer's graphics driver does not offer OpenGL ES 3");
    MatchSwapToDisplay();
    SDL_StopTextInput();  // An input method would keep the letter keys to itself.
    renderer = std::make_unique<FrameRenderer>();
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Viewport Window::Letterbox() const {
    const Vector2 room = Vector2(PixelSize()) / Application::ScreenSize();
    const glm::ivec2 size(glm::max(glm::round(Application::ScreenSize() * std::min(room.x, room.y)), 1.0f));
    return {(PixelSize() - size) / 2, size};
}

Vector2 Window::ToScreen(Vector2 point) const {
    const Viewport box = Letterbox();
    const Vector2 pixel = Vector2(point.x, 1 - point.y) * Vector2(PixelSize());
    return (pixel - Vector2(box.origin)) / Vector2(box.size) * Application::ScreenSize();
}

Vector2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return ToScreen(Vector2(x, y) / Vector2(glm::max(size, 1)));
}

bool Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    return true;
}

void Window::Handle(const SDL_Event& event) {
    const auto feedFinger = [&](TouchPhase phase) {
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
        Input::FeedTouch(FingerId(event.tfinger), phase, ToScreen({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return feedFinger(TouchPhase::Began);
        case SDL_FINGERMOTION: return feedFinger(TouchPhase::Moved);
        case SDL_FINGERUP: return feedFinger(TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) Input::FeedKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEMOTION: return Input::FeedMouseMove(MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            Input::FeedMouseMove(MouseToScreen(event.button.x, event.button.y));
            return Input::FeedKey(KeyCode::MouseLeft, event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                Input::FeedReleaseAll();
                Input::FeedFocusLost();
            }
            if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) MatchSwapToDisplay();
            return;
    }
}

void Window::MatchSwapToDisplay() {
    // Waiting for the display's refresh keeps the picture whole, but a display of 50 or 30 Hz would then set the pace;
    // there the frame pacer alone keeps time. 59 Hz stands for the 59.94 of many displays.
    constexpr int slowestPacedRate = 59;
    SDL_DisplayMode mode;
    const bool fastEnough = SDL_GetWindowDisplayMode(window.get(), &mode) == 0 && mode.refresh_rate >= slowestPacedRate;
    SDL_GL_SetSwapInterval(fastEnough ? 1 : 0);
}

void Window::Draw() {
    renderer->Draw(Letterbox());
}

int Window::DrawCalls() const {
    return renderer->DrawCalls();
}

Bitmap Window::ReadPixels() const {
    return renderer->ReadPixels(Letterbox());
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

glm::ivec2 Window::ParseSize(const std::string& text) {
    constexpr int smallest = 120, largest = 8192;
    glm::ivec2 size{};
    char times = 0;
    std::istringstream stream(text);
    stream >> size.x >> times >> size.y;
    if (!stream || !stream.eof() || times != 'x' || size != glm::clamp(size, smallest, largest)) {
        throw std::invalid_argument("--size takes a width and a height from " + std::to_string(smallest) + " to " +
                                    std::to_string(largest) + ", such as 1280x720.");
    }
    return size;
}
