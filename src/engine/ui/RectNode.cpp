/*
 * Works out a node's rectangle from its parent's and keeps its transform in step. `ParentBounds`
 * feeds both `Size` and `AnchorPoint`, and `SetAnchoredPosition` turns the anchor point and offset
 * into a local position. It notes what it wrote in `placedAt`, by which `AnchoredPosition` later
 * tells whether something else moved the transform. A change of size goes through `Settle`, which
 * places the node and everything below it again.
 */
#include "engine/ui/RectNode.h"

#include "engine/Scripting.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(RectNode);

void RectNode::Describe(Fields<RectNode>& fields) {
    fields.Add("anchor", &RectNode::anchor)
        .Add("stretch", &RectNode::stretch)
        .Add("pivot", &RectNode::pivot)
        .Add("size", &RectNode::size)
        .Add("position", &RectNode::position)
        .Add("placedAt", &RectNode::placedAt);  // For clones; templates leave it out.
}

Ref<RectNode> RectNode::Of(const SceneMember& object) {
    if (const Ref<RectNode> node = object.GetComponent<RectNode>()) return node;
    const Ref<RectNode> node = object.GetSceneObject()->AddComponent<RectNode>();
    node->stretch = {1, 1};
    node->Settle();
    return node;
}

Vector2 RectNode::Size() const {
    // With stretch (1, 0) and size (-20, 50), a parent 400 wide gives 380 by 50.
    return stretch == Vector2(0) ? size : size + stretch * ParentBounds().Size();
}

void RectNode::SetSize(Vector2 value) {
    if (value == Size()) return;
    // Say a child hangs on the right edge, at 50, and was moved to 40. This records its offset as
    // -10, so when the edge goes to 100 the child goes to 90; otherwise it would stay at 40.
    Settle();  // Children that were moved by their transforms are measured against the old rectangle.
    size = value - stretch * ParentBounds().Size();
    Settle();
}

Vector2 RectNode::AnchoredPosition() const {
    const Vector2 local(GetTransform()->LocalPosition());
    // An untouched node returns its stored offset even after the parent has changed size, which is
    // how `Place` carries it to the new anchor point.
    return local == placedAt ? position : local - AnchorPoint();
}

void RectNode::SetAnchoredPosition(Vector2 value) {
    position = value;
    // The transform gets this very value, so the exact comparison in `AnchoredPosition` holds
    // until something moves it.
    placedAt = AnchorPoint() + position;
    Transform& transform = *GetTransform();
    const Vector3 local(placedAt, transform.LocalPosition().z);
    if (local != transform.LocalPosition()) transform.SetLocalPosition(local);
}

Tween RectNode::TweenAnchoredPosition(Vector2 to, float seconds) {
    return Tweens::To([this] { return AnchoredPosition(); }, [this](Vector2 value) { SetAnchoredPosition(value); }, to,
                      seconds)
        .SetTarget(GetTransform())
        .BindTo(this);
}

Bounds RectNode::LocalBounds() const {
    const Vector2 extent = Size();
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Bounds RectNode::WorldBounds() const {
    return Transformed(LocalBounds(), GetTransform()->LocalToWorld());
}

// A parent that is no node passes on the size of the nearest one above it, or else of the screen.
Bounds RectNode::ParentBounds() const {
    Vector2 extent = Canvas::ScreenSize();
    const Ref<Transform> parent = GetTransform()->Parent();
    for (Ref<Transform> above = parent; above; above = above->Parent()) {
        const Ref<RectNode> node = above->GetComponent<RectNode>();
        if (!node) continue;
        // Only a direct parent passes on its true bounds, off centre if its pivot is. A size from
        // further up is centred on the plain parent's origin.
        if (above == parent) return node->LocalBounds();
        extent = node->Size();
        break;
    }
    return {-extent / 2.0f, extent / 2.0f};
}

Vector2 RectNode::AnchorPoint() const {
    const Bounds parent = ParentBounds();
    // As the stretch grows, the pivot takes over from the anchor. Fully stretched over -200 to 200
    // with pivot 0.25, the point is -100, from which the node's 400 reach exactly over the parent.
    return parent.min + parent.Size() * (anchor * (1.0f - stretch) + stretch * pivot);
}

void RectNode::Settle() {
    SettleTree(*GetTransform());
}

void RectNode::SettleTree(Transform& root) {
    if (const Ref<RectNode> node = root.GetComponent<RectNode>()) node->Place();
    // Objects without a node are walked through too, since nodes below them take their size from
    // further up.
    for (int i = 0; i < root.ChildCount(); ++i) SettleTree(*root.Child(i));
}
