// The fixture of every test that needs a scene: an engine on the real content, without window, sound or stored
// preferences. The test fails on any fault that it has not declared.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scripting.h"

class EngineTest : public testing::Test {
public:
    // Makes the frames that follow this long.
    void SetFrameRate(int framesPerSecond) { frameSeconds = 1.0f / framesPerSecond; }

    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(std::round(seconds / frameSeconds))); }

    // Steps until the condition holds; false when it still does not after that long.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    // A clone of the template that this JSON text describes.
    Ref<SceneObject> Make(const std::string& json, Ref<Transform> parent = {});

    // A new object with one component.
    template <class T>
    Ref<T> MakeWith(Ref<Transform> parent = {}) {
        return SceneObject::Create("object", parent)->AddComponent<T>();
    }

    // Puts a finger down and lifts it again, in pixels of the logical screen.
    void Tap(Vector2 position, int fingerId = 0);

    // Declares the faults so far that contain this text; there must be at least one.
    void ExpectFault(std::string_view text);

    // How many log lines so far contain this text.
    int Logged(std::string_view text) const;

protected:
    static EngineSetup DefaultSetup();

    explicit EngineTest(const EngineSetup& setup = DefaultSetup());
    ~EngineTest() override;

    std::optional<Engine> engine;

private:
    void CollectFaults();

    float frameSeconds = Clock::fixedStep;
    int madeTemplates = 0;
    std::vector<std::string> faults;
    std::vector<std::string> logLines;
};

// EXPECT_THAT(transform->Position(), IsNear(Vector2(1, 2))) compares x and y.
MATCHER_P2(IsWithin, expected, tolerance, fmt::format("is within {} of ({}, {})", tolerance, expected.x, expected.y)) {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vector2(arg), Vector2(expected)) <= tolerance;
}

inline auto IsNear(Vector2 expected) {
    return IsWithin(expected, 0.001f);
}
