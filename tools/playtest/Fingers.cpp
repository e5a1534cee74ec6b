/*
 * Turns pushes, taps and drags into touch events, remembering which fingers are down so that
 * landings and lifts pair up. Move and Aim are called again each frame, and Hold takes a stick one
 * step further each time: it lands, then moves, and lifts when there is no push.
 */
#include "Fingers.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/input/GInputMgr.h"

Vector2 Fingers::Landing(const Stick& stick) {
    return Application::ScreenSize() * Vector2(stick.screenShare, 0.45f);
}

void Fingers::Hold(Stick& stick, std::optional<Vector2> push) {
    if (!push) {
        if (std::exchange(stick.down, false)) Input::FeedTouch(stick.id, TouchPhase::Ended, stick.at);
        stick.unheard = false;
        return;
    }
    // Lifting takes this whole frame; with both flags cleared, the next call lands the finger
    // anew.
    if (stick.unheard && stick.down) {
        Input::FeedTouch(stick.id, TouchPhase::Ended, stick.at);
        stick.down = stick.unheard = false;
        return;
    }
    const float length = glm::length(*push);
    // A push longer than 1 is cut to 1: (3, 4) becomes (0.6, 0.8), held 90 and 120 pixels off.
    // Zero is not divided, and holds the finger where it landed.
    const Vector2 to = Landing(stick) + (length > 1 ? *push / length : *push) * fullPush;
    if (!std::exchange(stick.down, true)) {
        // The finger lands first; where it is held shows from the next frame on.
        stick.at = Landing(stick);
        Input::FeedTouch(stick.id, TouchPhase::Began, stick.at);
        return;
    }
    if (to == stick.at) return;
    stick.at = to;
    Input::FeedTouch(stick.id, TouchPhase::Moved, to);
}

void Fingers::Watch() {
    if (GInputMgr::TouchEnable()) return;
    move.unheard = aim.unheard = true;
}

void Fingers::Move(std::optional<Vector2> push) {
    Hold(move, push);
}

void Fingers::Aim(std::optional<Vector2> push) {
    Hold(aim, push);
}

void Fingers::Tap(Vector2 pixel) {
    Input::FeedTouch(tapFinger, TouchPhase::Began, pixel);
    Input::FeedTouch(tapFinger, TouchPhase::Ended, pixel);
}

void Fingers::TapNode(Ref<Transform> node) {
    if (node) Tap(PixelOf(node));
}

void Fingers::Press(Vector2 pixel) {
    // Taps and presses share one finger, so an earlier press must end before it can land again.
    Lift();
    Input::FeedTouch(tapFinger, TouchPhase::Began, pixel);
    pressed = true;
    pressedAt = pixel;
}

void Fingers::Drag(Vector2 pixel) {
    if (!pressed) return;
    pressedAt = pixel;
    Input::FeedTouch(tapFinger, TouchPhase::Moved, pixel);
}

void Fingers::Lift() {
    if (std::exchange(pressed, false)) Input::FeedTouch(tapFinger, TouchPhase::Ended, pressedAt);
}

void Fingers::LiftAll() {
    Move(std::nullopt);
    Aim(std::nullopt);
    Lift();
}

void Fingers::Flick(Vector2 direction) {
    // The flick uses the move stick's own finger, which must be up first. The stick stays marked
    // as up, so the next Move lands it afresh.
    Move(std::nullopt);
    const Vector2 from = Landing(move);
    Input::FeedTouch(move.id, TouchPhase::Began, from);
    Input::FeedTouch(move.id, TouchPhase::Ended, from + Normalized(direction) * fullPush);
}

Vector2 Fingers::PixelOf(Ref<Transform> node) {
    return Canvas::WorldToScreen(node->Position());
}
