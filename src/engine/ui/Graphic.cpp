/*
 * Gets the rectangle through `RectNode::Of`, so asking for it, or for the hit area, gives an
 * object without a node one that fills its parent.
 */
#include "engine/ui/Graphic.h"

#include "engine/Scripting.h"
#include "engine/render/ColorTweens.h"

Ref<RectNode> Graphic::Rect() const {
    return RectNode::Of(*this);
}

Bounds Graphic::HitArea() const {
    const Bounds area = Rect()->LocalBounds();
    return {area.min - hitPadding, area.max + hitPadding};
}

Tween Graphic::TweenColor(Color to, float seconds) {
    return TweenColorOf(this, to, seconds);
}

Tween Graphic::TweenFade(float alpha, float seconds) {
    return TweenAlphaOf(this, alpha, seconds);
}
