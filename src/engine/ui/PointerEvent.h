// What a finger or the mouse did to a UI node, and the interface of the components that hear of it.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class SceneObject;

struct PointerEvent {
    int pointerId = 0;
    Vector2 position{};       // in screen pixels from the lower left
    Vector2 pressPosition{};  // where this pointer last went down
    // The topmost node under the pointer, which may be a child of the listener's. An exit names the node being left.
    Ref<SceneObject> entered;
    Ref<SceneObject> pressed;  // The one that was under it when it went down.
};

// Down, drag and up go to the nearest listener at or above the pressed node, and a click follows when the pointer is
// lifted over that same listener. Enter and exit go to every listener whose node, with its children, the pointer
// enters or leaves.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};
