/*
 * Stores local placement and works out world placement only when it is read. A write calls
 * Invalidate, which marks the transform and its subtree stale and tells the watchers; the next
 * read goes through Placed to Place, which first brings the parent up to date. Parent and child
 * pointers are plain, so whatever changes one side must change the other.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// Under a mirrored parent, turns go the other way.
float TurnSense(Vector3 scale) {
    // A scale of (-1, 1) mirrors and gives -1; (-1, -1) is a half turn, not a mirroring, and gives
    // 1.
    return scale.x * scale.y < 0 ? -1 : 1;
}

// Nothing can undo a scale of 0; the value then stays.
float Unscale(float value, float scale) {
    return scale == 0 ? value : value / scale;
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("position", &Transform::localPosition)
        .Add("rotation", &Transform::localRotation)
        .Add("scale", &Transform::localScale);
}

Transform::~Transform() {
    // World may free a parent before its children, so both directions are cleared here to leave no
    // dangling pointer.
    if (parent) std::erase(parent->children, this);
    for (Transform* child : children) child->parent = nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(float degrees) {
    // The inverse of the sum in Place. For 90 degrees under a mirrored parent at 30, the local
    // value is (90 - 30) * -1 = -60, and Place gets back 30 + -60 * -1 = 90.
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * TurnSense(parent->Scale()) : degrees);
}

Vector3 Transform::ToWorld(Vector3 localPoint) const {
    const Placement& placed = Placed();
    return {placed.toWorld.Point(localPoint), placed.z + localPoint.z * placed.scale.z};
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const Placement& placed = Placed();
    return {placed.toWorld.Inverse().Direction(Vector2(worldPoint) - placed.toWorld.origin),
            Unscale(worldPoint.z - placed.z, placed.scale.z)};
}

Ref<Transform> Transform::Root() {
    return parent ? parent->Root() : this;
}

bool Transform::IsInside(Ref<Transform> ancestor) const {
    return ancestor == this || (parent && parent->IsInside(ancestor));
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // A loop in the hierarchy would make the walks up and down it endless.
    if (newParent && newParent->IsInside(this)) throw std::logic_error("an object cannot be put inside itself");

    // A copy, not a reference, since the calls below make the cached placement stale and may
    // rewrite it.
    const Placement before = Placed();
    Link(newParent.Get());
    if (keep == Keep::World) {
        // Read after linking, so this is the new parent's scale: a world scale of 6 under a parent
        // of scale 2 becomes a local 3.
        const Vector3 outer = parent ? parent->Scale() : Vector3(1);
        SetPosition({before.toWorld.origin, before.z});
        SetRotation(before.rotation);
        SetLocalScale(
            {Unscale(before.scale.x, outer.x), Unscale(before.scale.y, outer.y), Unscale(before.scale.z, outer.z)});
    }
    // Comes last, so that steps run by the new parent's activity see the final placement.
    World::UpdateActivity(*GetSceneObject());
}

Ref<Transform> Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // For "../lamp" this picks the parent, which then looks for "lamp". Of several children with
    // one name only the first is entered, even if the rest of the path fails there.
    Transform* next = name == "." ? this : name == ".." ? parent : nullptr;
    if (!next) {
        const auto child = std::ranges::find(children, name, &Transform::Name);
        if (child == children.end()) return {};
        next = *child;
    }
    return slash == path.npos ? next : next->Find(path.substr(slash + 1));
}

int Transform::SiblingIndex() const {
    return parent ? std::ranges::find(parent->children, this) - parent->children.begin() : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // The index counts in the list without this transform: moving A to 1 in A, B, C gives B, A, C.
    // The clamp uses the shortened list, so its count means the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

void Transform::Place() const {
    // Recomputes the direction only when the angle differs from the one it was made for.
    if (turnDegrees != localRotation) {
        turnDegrees = localRotation;
        turn = DirectionOf(localRotation);
    }
    world = {{turn * localScale.x, Vector2(-turn.y, turn.x) * localScale.y, Vector2(localPosition)},
             localPosition.z,
             localRotation,
             localScale};
    if (parent) {
        const Placement& outer = parent->Placed();
        // Tells the parent that a child now holds a placement built on its own. Without it, the
        // parent's next Invalidate would stop short and leave this one out of date.
        parent->childPlaced = true;
        world = {outer.toWorld * world.toWorld, outer.z + localPosition.z * outer.scale.z,
                 outer.rotation + localRotation * TurnSense(outer.scale), outer.scale * localScale};
    }
    stale = false;
}

void Transform::Invalidate() {
    // Already stale means that the subtree is stale and the watchers have been told, so repeated
    // writes cost almost nothing.
    if (std::exchange(stale, true)) return;
    // A watcher must not call Watch or Unwatch on this transform from here, as that would change
    // the list being walked.
    for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
    if (!std::exchange(childPlaced, false)) return;
    for (Transform* child : children) child->Invalidate();
}

// Keeps the local values and appends to the new parent's children. It checks for no loop and
// updates no activity; SetParent does both, and other callers see to activity themselves.
void Transform::Link(Transform* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    Invalidate();
}
