// Where an object is, and its place in the hierarchy. Objects lie in the x-y plane and turn about z, in degrees; z is
// depth, smaller being nearer. World values are current straight after any write.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };

// Hears that a transform's world placement has changed. It hears again only after it has read a world value.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
public:
    static void Describe(Fields<Transform>& fields);
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return {Placed().toWorld.origin, Placed().z}; }
    float Rotation() const { return Placed().rotation; }
    Vector3 Scale() const { return Placed().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(float degrees);
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

    const Affine& LocalToWorld() const { return Placed().toWorld; }
    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;

    Ref<Transform> Parent() const { return parent; }
    Ref<Transform> Root();
    bool IsInside(Ref<Transform> ancestor) const;  // Also true for the transform itself.

    // An empty parent makes it a root. It becomes the last child.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::World);

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Transform> Child(int index) const;  // Empty outside the list.

    // A snapshot, safe to walk while the children change.
    std::vector<Ref<Transform>> Children() const { return {children.begin(), children.end()}; }

    // The first child of that name, active or not, or a descendant by a path such as "box/img" or "../lamp".
    Ref<Transform> Find(std::string_view path);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // Held within the list.
    void SetAsLastSibling();

    void Watch(TransformWatcher& watcher) { watchers.push_back(&watcher); }
    void Unwatch(TransformWatcher& watcher) { std::erase(watchers, &watcher); }

private:
    friend class SceneMember;
    friend class SceneObject;
    friend class Scenes;
    friend class World;

    struct Placement {
        Affine toWorld;
        float z = 0;
        float rotation = 0;
        Vector3 scale{1};
    };

    const Placement& Placed() const {
        if (stale) Place();
        return world;
    }
    void Place() const;
    void Invalidate();
    void Link(Transform* newParent);

    // Invalidating reads only these, kept together: every move of an object visits them, for it and its subtree.
    // Whenever a transform is stale, so is everything below it. Until a child is placed again, invalidating need not
    // visit the children.
    mutable bool stale = true;
    mutable bool childPlaced = false;
    std::vector<TransformWatcher*> watchers;
    std::vector<Transform*> children;
    Transform* parent = nullptr;

    Vector3 localPosition{};
    float localRotation = 0;
    Vector3 localScale{1};
    mutable Placement world;

    // The cosine and sine of `turnDegrees`, kept because most moves do not turn.
    mutable Vector2 turn{1, 0};
    mutable float turnDegrees = 0;
};
