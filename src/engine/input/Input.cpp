/*
 * Queues what the `Feed` functions report and applies it in `BeginFrame`, so the answers to the
 * game's questions hold still for a whole frame. An event whose finger or key has already changed
 * in the frame stays queued for the next, so a quick tap is seen both to begin and to end. `Apply`
 * has one overload for each kind of event and tells whether it was used up.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/base/Application.h"

namespace {

constexpr std::size_t keyCount = static_cast<std::size_t>(KeyCode::MouseLeft) + 1;

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct MouseMove {
    Vector2 position;
};
struct FocusLoss {};
using Event = std::variant<Touch, KeyEvent, MouseMove, FocusLoss>;

struct State {
    std::vector<Event> queue;
    std::vector<Touch> touches;
    std::bitset<keyCount> held, changed;
    Vector2 mouse{}, pointer{};
    bool focusLost = false;
} state;

std::size_t Index(KeyCode key) {
    // A code beyond the last key falls to index 0 instead of outside the bitsets.
    return std::min(static_cast<std::size_t>(key), keyCount) % keyCount;
}

// Each returns false for an event that must wait, because its finger or key has changed in this frame already.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        // A move or lift of a finger that is not down is used up without effect.
        if (event.phase != TouchPhase::Began) return true;
        state.touches.push_back(event);
    } else {
        // With Began and Ended in one queue, the first frame shows Began and the second Ended.
        if (touch->phase == TouchPhase::Began || touch->Lifted()) return false;
        touch->phase = event.Lifted() ? event.phase : TouchPhase::Moved;
        touch->position = event.position;
    }
    state.pointer = event.position;
    return true;
}

bool Apply(const KeyEvent& event) {
    const std::size_t key = Index(event.key);
    if (key == Index(KeyCode::None)) return true;
    if (state.changed[key]) return false;
    // Compared before `held` is overwritten. A repeated key-down changes nothing, so it is no new
    // press.
    state.changed[key] = state.held[key] != event.down;
    state.held[key] = event.down;
    return true;
}

// A click stays where it was made.
bool Apply(const MouseMove& event) {
    // Moves after a press or release wait, so the position read in that frame is the click's.
    if (state.changed[Index(KeyCode::MouseLeft)]) return false;
    state.mouse = state.pointer = event.position;
    return true;
}

bool Apply(FocusLoss) {
    state.focusLost = true;
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

bool Input::KeyHeld(KeyCode key) {
    return state.held[Index(key)];
}

bool Input::KeyPressed(KeyCode key) {
    return state.changed[Index(key)] && KeyHeld(key);
}

bool Input::KeyReleased(KeyCode key) {
    return state.changed[Index(key)] && !KeyHeld(key);
}

Vector2 Input::MousePosition() {
    return state.mouse;
}

Vector2 Input::PointerPosition() {
    return state.pointer;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    state.queue.emplace_back(Touch{fingerId, phase, position});
}

void Input::FeedKey(KeyCode key, bool down) {
    state.queue.emplace_back(KeyEvent{key, down});
}

void Input::FeedMouseMove(Vector2 position) {
    state.queue.emplace_back(MouseMove{position});
}

void Input::FeedReleaseAll() {
    // Queued touches count too, since a finger whose Began still waits would otherwise stay down.
    // They are gathered first because `FeedTouch` appends to the queue being read. A finger listed
    // twice is cancelled twice; the second finds it gone and is dropped.
    std::vector<Touch> fingers = state.touches;
    for (const Event& event : state.queue) {
        if (const Touch* touch = std::get_if<Touch>(&event)) fingers.push_back(*touch);
    }
    for (const Touch& finger : fingers) FeedTouch(finger.fingerId, TouchPhase::Canceled, finger.position);
    for (std::size_t key = 0; key < keyCount; ++key) FeedKey(static_cast<KeyCode>(key), false);
}

void Input::FeedFocusLost() {
    state.queue.emplace_back(FocusLoss{});
}

bool Input::FocusLost() {
    return state.focusLost;
}

void Input::BeginFrame() {
    // Last frame's changes must be cleared before the queue is applied, as `Apply` takes any mark
    // it finds for a change in this frame.
    state.changed.reset();
    state.focusLost = false;
    std::erase_if(state.touches, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;

    // Moves the waiting events to the front in their old order; `waiting` never passes the event
    // being read, so none is overwritten unread.
    std::size_t waiting = 0;
    for (const Event& event : state.queue) {
        if (!std::visit([](const auto& kind) { return Apply(kind); }, event)) state.queue[waiting++] = event;
    }
    state.queue.resize(waiting);
}

void Input::Reset() {
    state = {};
    // Starts the pointer at the centre of the screen, whose width comes from the setup given to
    // `Application::Start`.
    state.mouse = state.pointer = Application::ScreenSize() / 2.0f;
}
