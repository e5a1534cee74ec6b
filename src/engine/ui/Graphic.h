// What a UI node shows, and where it can be touched: the base of `Image` and `Label`.
#pragma once

#include "engine/ui/RectNode.h"

class Painter;

class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Whether pointers land on it, however transparent it is, rather than on what lies behind.
    bool ReceivesPointer() const { return receivesPointer; }
    void SetReceivesPointer(bool value) { receivesPointer = value; }

    Ref<RectNode> Rect() const;
    // In the node's local space.
    Bounds HitArea() const;

    // These tweens have the graphic as their target.
    Tween TweenColor(Color to, float seconds);
    Tween TweenFade(float alpha, float seconds);

    // `alpha` is that of the groups above.
    virtual void Draw(Painter& painter, float alpha) = 0;

protected:
    explicit Graphic(bool receivesPointer) : receivesPointer(receivesPointer) {}

    template <class Kind>
    static void DescribeGraphic(Fields<Kind>& fields) {
        fields.Add("color", &Kind::color)
            .Add("receivesPointer", &Kind::receivesPointer)
            .Add("hitPadding", &Kind::hitPadding);
    }

    Color color;
    bool receivesPointer;
    float hitPadding = 0;  // How far the hit area reaches beyond the rectangle.
};
