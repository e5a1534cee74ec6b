// The playtest's hands. Two fingers hold the sticks, as a thumb on each half of the screen would, and a third taps
// and drags on whatever the screen shows. Everything reaches the game as touches.
#pragma once

#include <optional>

#include "engine/Scripting.h"

class Fingers {
public:
    // How far a stick is pushed, in screen pixels, when it is pushed all the way.
    static constexpr float fullPush = 150;

    // Holds the move stick that way (a length of 1 is all the way), or lets go of it.
    void Move(std::optional<Vector2> push);
    // Holds the aim stick that way, which fires; zero is the automatic aim. Or lets go of it.
    void Aim(std::optional<Vector2> push);

    // Lands and lifts in one frame, in pixels of the logical screen.
    void Tap(Vector2 pixel);
    void TapNode(Ref<Transform> node);

    // Puts the third finger down, moves it, and lifts it.
    void Press(Vector2 pixel);
    void Drag(Vector2 pixel);
    void Lift();

    // Lifts every finger, as between runs.
    void LiftAll();

    // Once a frame, before the fingers move. A stick that was held while the game did not listen to touches is
    // lifted and put down again, as a player does when the stick does not follow.
    void Watch();

    // A flick of the move stick: the finger lands and leaves quickly, far from where it landed.
    void Flick(Vector2 direction);

    static Vector2 PixelOf(Ref<Transform> node);

private:
    struct Stick {
        int id;
        float screenShare;  // Where it lands, from the left.
        bool down = false;
        bool unheard = false;  // Held while the game did not listen.
        Vector2 at{};
    };

    static Vector2 Landing(const Stick& stick);
    static void Hold(Stick& stick, std::optional<Vector2> push);

    Stick move{.id = 8, .screenShare = 0.25f}, aim{.id = 9, .screenShare = 0.72f};
    static constexpr int tapFinger = 3;
    bool pressed = false;
    Vector2 pressedAt{};
};
