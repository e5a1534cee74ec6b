// What the game may ask of the program that it runs in.
#pragma once

#include <string>

#include "engine/base/Math.h"

class Application {
public:
    static constexpr float screenHeight = 1080;

    // The logical screen in pixels: `screenHeight` high, as wide as the window's shape at start-up makes it.
    static Vector2 ScreenSize();

    static const std::string& Version();
    static void OpenWebPage(const std::string& address);

    // Ends the program after this frame.
    static void Quit();
    static bool QuitRequested();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // True in tests and playtests, which must repeat exactly: work that is handed to a thread has to be finished by
    // the next frame, however little real time passes.
    static bool Repeatable();

private:
    friend class Engine;
    static void Start(const struct EngineSetup& setup);
};
