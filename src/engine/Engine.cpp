/*
 * Brings the shared services up in a known state, then drives them through one fixed order per
 * frame: time and input first, then physics, frame steps, routines and tweens, and destruction,
 * scene loading and layout last.
 */
#include "engine/Engine.h"

#include "engine/Scripting.h"
#include "engine/input/Input.h"
#include "engine/physics/BodyWorld.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatcher.h"

Engine::Engine(const EngineSetup& setup) {
    Application::Start(setup);
    Clock::Reset();
    Input::Reset();
    PointerDispatcher::Reset();
    Random::Seed(setup.seed);
    Resources::Open(setup.contentFolder);
    Preferences::Open(setup.preferencesFolder);
}

Engine::~Engine() {
    World::Quit();
    Scenes::Reset();
    Routines::Reset();
    Tweens::Reset();
    Templates::Reset();
}

void Engine::Step(float realSeconds) {
    Clock::Advance(realSeconds);
    Input::BeginFrame();
    PointerDispatcher::Dispatch();
    World::RunFirstFrameSteps();
    RunFixedSteps();
    Routines::ResumeAfterFixedSteps();
    World::RunFrameSteps();
    Routines::Resume();
    Tweens::Advance(TweenRate::PerFrame, Clock::UnscaledDelta());
    Routines::ResumeAfterTweens();
    World::RunDestructions();
    Scenes::LoadRequested();
    Canvas::LayOutAll();
}

void Engine::RunFixedSteps() {
    // Rounding to the nearest step keeps a frame time that jitters round the fixed step at one step a frame.
    Clock::fixedStepsDelta = 0;
    for (fixedStepDebt += Clock::UnscaledDelta(); fixedStepDebt > Clock::fixedStep / 2;
         fixedStepDebt -= Clock::fixedStep) {
        // The time scale shortens the step rather than the number of steps; fixed tweens advance
        // unscaled.
        BodyWorld::Step(Clock::fixedStep * Clock::TimeScale());
        Tweens::Advance(TweenRate::Fixed, Clock::fixedStep);
        Clock::fixedStepsDelta += Clock::fixedStep;
    }
}
