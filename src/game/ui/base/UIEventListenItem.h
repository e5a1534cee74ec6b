// Hands a node's pointer events to whatever a view has put in its fields:
//     button->pointerClick = {this, &View::Close};
// A handler takes the event, or nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/hub/Delegate.h"

class UIEventListenItem : public Component, public PointerListener {
public:
    using Handler = Delegate<const PointerEvent&>;

    Handler pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, drag;

private:
    void OnPointerEnter(const PointerEvent& event) override { pointerEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { pointerExit(event); }
    void OnPointerDown(const PointerEvent& event) override { pointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { pointerUp(event); }
    void OnPointerClick(const PointerEvent& event) override { pointerClick(event); }
    void OnDrag(const PointerEvent& event) override { drag(event); }
};
