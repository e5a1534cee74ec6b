// The picture of one stick. It appears where a finger lands and its knob follows that finger; the steering and aiming
// themselves are PlayerInputAdapter's.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiGroup.h"

enum class VirtualJoyType { LEFT, RIGHT };

class UIVirtualJoyItem : public Component {
public:
    static void Describe(Fields<UIVirtualJoyItem>& fields);

    // Starts following its half of the screen, and the control layout.
    void Init();
    void UpdateView();

    void MotionCall(TouchPhase phase, Vector2 screenPos);
    void Clear();
    void GroupTween(float value, float /*dul*/) { cGroup->SetAlpha(value); }

private:
    VirtualJoyType joyType = VirtualJoyType::LEFT;
    Ref<RectNode> rectTransform;  // The base.
    Ref<RectNode> handle;         // The knob, a child of the base.
    Ref<UiGroup> cGroup;

    Vector2 oriPos{};  // The screen point where the finger landed.
};
