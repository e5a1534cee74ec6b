/*
 * Runs an engine for the length of one test and gathers its log lines and faults. Faults move from
 * the engine's list into the fixture's own, where a test can strike out those it expects; the
 * destructor reports the rest.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"

namespace {

// The predicate keeps only a view, so the text must outlive it.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

EngineSetup EngineTest::DefaultSetup() {
    return {.contentFolder = Resources::DefaultFolder(), .version = SCRAPHEART_VERSION, .repeatable = true};
}

EngineTest::EngineTest(const EngineSetup& setup) {
    // Redirected before the engine starts, so that its first lines are kept too.
    Log::Redirect([this](Log::Level, const std::string& line) { logLines.push_back(line); });
    engine.emplace(setup);
}

EngineTest::~EngineTest() {
    // The engine goes first, while logLines still exists to take its last lines and its closing
    // faults can still be collected.
    engine.reset();
    CollectFaults();
    for (const std::string& fault : std::set(faults.begin(), faults.end())) ADD_FAILURE() << "fault: " << fault;
    Log::Redirect({});

    constexpr std::size_t mostLinesShown = 20;
    if (!HasFailure()) return;
    // last() may not ask for more lines than there are.
    for (const std::string& line : std::span(logLines).last(std::min(logLines.size(), mostLinesShown))) {
        fmt::print("log: {}\n", line);
    }
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(frameSeconds);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition runs before each step and once more at the end, so it must bear repeated
    // calls.
    for (; seconds > 0 && !condition(); seconds -= frameSeconds) Step();
    return condition();
}

Ref<SceneObject> EngineTest::Make(const std::string& json, Ref<Transform> parent) {
    const std::string path = fmt::format("test/made{}", ++madeTemplates);
    Resources::Override(path, json);
    return Templates::Spawn(path, parent);
}

void EngineTest::Tap(Vector2 position, int fingerId) {
    Input::FeedTouch(fingerId, TouchPhase::Began, position);
    Input::FeedTouch(fingerId, TouchPhase::Ended, position);
    Step(2);
}

void EngineTest::ExpectFault(std::string_view text) {
    CollectFaults();
    EXPECT_GT(std::erase_if(faults, Containing(text)), 0u) << "no fault contains: " << text;
}

int EngineTest::Logged(std::string_view text) const {
    return std::ranges::count_if(logLines, Containing(text));
}

void EngineTest::CollectFaults() {
    for (std::string& fault : Faults::Take()) faults.push_back(std::move(fault));
}
