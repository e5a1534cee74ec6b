// Sits on the one canvas that outlives scenes, and gives access to it.
#pragma once

#include "engine/ui/RectNode.h"

class UICamera : public Component {
public:
    static void Describe(Fields<UICamera>& fields);

    // In canvas units; zero without a canvas.
    static Vector2 GetCanvasSize();
    // Puts the node on top of all views. It keeps its local placement.
    static void AddChild(Ref<Transform> t);

    static inline Ref<UICamera> mCamera;

private:
    void OnCreate() override;

    Ref<RectNode> mRect;
};
