/*
 * Starts the game's services on the engine and feeds keys and touches through Input, stepping
 * frames so that the game hears them.
 */
#include "support/GameTest.h"

namespace {

constexpr float fullPush = 150;  // Pixels.

}  // namespace

GameTest::GameTest(const EngineSetup& setup) : EngineTest(setup) {
    GameMgr::GameInit();
    Step();  // Input starts on the first frame.
}

void GameTest::PressKey(KeyCode key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    Step(2);
}

const int& GameTest::CountMessages(std::string_view name) {
    // Shared by the callback and the fixture's records, so the returned reference stays good for
    // the whole test.
    const auto count = std::make_shared<int>();
    records.push_back(count);
    MessageCenter::RegisterResquest(name, [count] { ++*count; });
    return *count;
}

Vector2 GameTest::Landing(const Finger& finger) {
    return Application::ScreenSize() * Vector2(finger.screenShare, 0.5f);
}

void GameTest::Hold(Finger& finger, Vector2 direction) {
    // Only the first push lands the finger; later ones just move it.
    if (!std::exchange(finger.down, true)) {
        Input::FeedTouch(finger.id, TouchPhase::Began, Landing(finger));
        Step();
    }
    // Measured from the landing point, so repeated pushes do not add up.
    Input::FeedTouch(finger.id, TouchPhase::Moved, Landing(finger) + Normalized(direction) * fullPush);
    Step();
}

// The finger lifts where it landed, which is no flick.
void GameTest::Release(Finger& finger) {
    if (std::exchange(finger.down, false)) Input::FeedTouch(finger.id, TouchPhase::Ended, Landing(finger));
    Step();
}
