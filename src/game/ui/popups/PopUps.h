// What the pop-ups share.
#pragma once

#include <functional>

#include "engine/ui/Label.h"

class PopUps {
public:
    // Types the text into the label on a timer of `owner`, and calls `fit` after every step.
    static void RollIn(Ref<Component> owner, std::string text, Ref<Label> label, std::function<void()> fit = {});

    // Makes the label as high as its text, and returns that height.
    static float FitHeight(Label& label);

    // Moves `popUp` by as little as brings its `box` wholly onto the screen canvas.
    static void KeepOnScreen(Transform& popUp, const RectNode& box);
};
