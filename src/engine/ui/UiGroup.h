// Fades a UI node with all below it, lets pointers pass through them, or clips them to the node's rectangle.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

class UiGroup : public Component {
public:
    static void Describe(Fields<UiGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }
    bool Clips() const { return clip; }

    // Its target is the group.
    Tween TweenFade(float to, float seconds);

private:
    float alpha = 1;
    bool blocksPointer = true;
    bool clip = false;
};
