/*
 * Holds the setup that the engine hands over at start, along with the quit request and the frame
 * rate, and answers the game's questions from them.
 */
#include "engine/base/Application.h"

#include "engine/Engine.h"

namespace {

EngineSetup current;
bool quitRequested = false;
int targetFrameRate = 60;

}  // namespace

void Application::Start(const EngineSetup& setup) {
    current = setup;
    // A new start forgets an earlier request to quit, but the target frame rate carries over.
    quitRequested = false;
}

Vector2 Application::ScreenSize() {
    // A window of 1280 by 720 gives 1080 * 1280 / 720 = 1920 pixels of width.
    return {std::round(screenHeight * current.windowSize.x / current.windowSize.y), screenHeight};
}

const std::string& Application::Version() {
    return current.version;
}

void Application::OpenWebPage(const std::string& address) {
    if (current.openWebPage) current.openWebPage(address);
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::QuitRequested() {
    return quitRequested;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 1);
}

bool Application::Repeatable() {
    return current.repeatable;
}
