// Fingers, keys and the mouse as they stand in this frame. Positions are pixels of the logical screen, from its lower
// left corner. The window, a test or the playtest feeds events in; they show from the next frame on, and a press and
// its release never fall into the same frame.
#pragma once

#include <span>

#include "engine/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int fingerId;  // Not negative.
    TouchPhase phase;
    Vector2 position;
};

// Keys that type a character have its lower-case ASCII code.
enum class KeyCode {
    None = 0,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    // clang-format off
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Up = 128,
    Down,
    Left,
    Right,
    MouseLeft,
};

class Input {
public:
    // Every held finger, in every frame, in the order in which they came down.
    static std::span<const Touch> Touches();

    static bool KeyHeld(KeyCode key);
    static bool KeyPressed(KeyCode key);   // In this frame.
    static bool KeyReleased(KeyCode key);  // In this frame.

    static Vector2 MousePosition();

    // Where the mouse or a finger was last.
    static Vector2 PointerPosition();

    // `phase` is Began, Moved, Ended or Canceled.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void FeedKey(KeyCode key, bool down);
    static void FeedMouseMove(Vector2 position);

    // Lets go of every key and cancels every touch, as when the window loses the focus.
    static void FeedReleaseAll();
    // The window was minimised or lost the focus: the player has turned to something else.
    static void FeedFocusLost();
    // In the frame after the window lost the focus.
    static bool FocusLost();

private:
    friend class Engine;
    static void BeginFrame();
    static void Reset();
};
