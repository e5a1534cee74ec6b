// Turns each frame's touches and the mouse into the pointer events of the screen canvases. It swallows nothing: `Input`
// still reports every touch.
#pragma once

#include "engine/ui/PointerEvent.h"

class PointerDispatcher {
public:
    static constexpr int mouseId = -1;

    // The topmost node that a finger, or the mouse, is over.
    static Ref<SceneObject> NodeUnder(int pointerId);
    // The listener's node that it is holding down; empty when it went down elsewhere.
    static Ref<SceneObject> PressedBy(int pointerId);

private:
    friend class Engine;
    static void Dispatch();
    static void Reset();
};
