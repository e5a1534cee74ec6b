// The shapes that Physics queries find: BoxCollider, CircleCollider and PolygonCollider. A collider follows its
// transform, scale and turn included, and counts while it is enabled on an active object. It pushes nothing.
#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Transform.h"

class Collider : public Component, private TransformWatcher {
public:
    static void Describe(Fields<Collider>& fields);

    // In the object's local units.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);

    // Queries see triggers like any other collider; the flag is for those who ask.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { trigger = value; }

    Bounds WorldBounds() { return WorldShape().GetBounds(); }

    // The point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) { return WorldShape().ClosestPoint(point); }

protected:
    // `placement` has the offset as its origin.
    virtual void BuildShape(const Affine& placement, Shape& result) const = 0;
    void Reshape();

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { Reshape(); }
    const Shape& WorldShape();

    Vector2 offset{};
    bool trigger = false;

    Shape shape;
    bool indexed = false;  // Physics knows of it.
    bool stale = true;     // `shape` is out of date, or may be.
    bool queued = false;   // Physics will look at it again before its next query.
    int treeNode = -1;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

private:
    void BuildShape(const Affine& placement, Shape& result) const override;

    Vector2 size{1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void BuildShape(const Affine& placement, Shape& result) const override;

    float radius = 0.5f;
};

class PolygonCollider : public Collider {
public:
    using Loops = std::vector<std::vector<Vector2>>;

    static void Describe(Fields<PolygonCollider>& fields);

    // Closed loops in local units, such as a sprite's opaque outline.
    const Loops& Outline() const { return outline; }
    void SetOutline(Loops value);

private:
    void BuildShape(const Affine& placement, Shape& result) const override;

    Loops outline;
};
