// The rectangle of a UI node, in canvas units with y upward. Its pivot lies on the object's position, so a node can be
// moved by its transform as well as by its anchored position.
//
// `anchor` is the point of the parent's rectangle that the node hangs on, from (0, 0) to (1, 1). `stretch` is the
// share of the parent's size that it takes, to which `size` is added: stretch (1, 1) fills the parent, and anchor
// (0.5, 1) with stretch (1, 0) is a bar along its top.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

class RectNode : public Component {
public:
    static void Describe(Fields<RectNode>& fields);
    // The object's node. An object that has none gets one that fills its parent.
    static Ref<RectNode> Of(const SceneMember& object);

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vector2 value);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    // Of the pivot, from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 Pivot() const { return pivot; }

    // The rectangle around the pivot.
    Bounds LocalBounds() const;
    // On a screen canvas, in the canvas's own world: see `Canvas`.
    Bounds WorldBounds() const;

    // Its target is the node's transform.
    Tween TweenAnchoredPosition(Vector2 to, float seconds);

    // Brings the node back to its anchor. Creating and resizing do that at once; after a change of parent the canvas
    // does it at the end of the frame.
    void Place() { SetAnchoredPosition(AnchoredPosition()); }

private:
    void OnCreate() override { Settle(); }

    void Settle();
    static void SettleTree(Transform& root);
    Bounds ParentBounds() const;
    Vector2 AnchorPoint() const;

    Vector2 anchor{0.5f};
    Vector2 stretch{0};
    Vector2 pivot{0.5f};
    Vector2 size{0};
    Vector2 position{0};
    Vector2 placedAt{0};  // The local position last written. Any other means that the transform has been moved.
};
