// Starts the engine's services, advances them a frame at a time, and ends them. One exists at a time. It needs neither
// a window nor a sound device: whoever owns it feeds Input before a step and may draw after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Math.h"

struct EngineSetup {
    std::filesystem::path contentFolder;
    std::filesystem::path preferencesFolder;  // Empty: preferences are kept in memory only.
    std::uint32_t seed = 1;
    Vector2 windowSize{1920, 1080};  // Only its shape counts.
    std::string version;
    std::function<void(const std::string&)> openWebPage;
    bool repeatable = false;  // See Application::Repeatable.
};

class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs every quit step, then destroys every object.
    ~Engine();

    // One frame, after `realSeconds` have passed.
    void Step(float realSeconds);

private:
    void RunFixedSteps();

    float fixedStepDebt = 0;
};
