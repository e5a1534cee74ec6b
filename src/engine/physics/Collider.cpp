/*
 * Turns a collider's settings and transform into a world shape, as late as possible. Every setter
 * that affects the shape, and every move of a watched transform, ends in Reshape, which marks the
 * shape stale and queues the collider with Physics; WorldShape rebuilds it when next asked.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("offset", &Collider::offset).Add("trigger", &Collider::trigger);
}

void Collider::SetOffset(Vector2 value) {
    offset = value;
    Reshape();
}

void Collider::Reshape() {
    stale = true;
    if (indexed) Physics::Refresh(*this);
}

void Collider::OnEnable() {
    // Set before Reshape, which queues the collider only if it is indexed.
    indexed = true;
    GetTransform()->Watch(*this);
    Reshape();
}

void Collider::OnDisable() {
    indexed = false;
    stale = true;
    GetTransform()->Unwatch(*this);
    Physics::Forget(*this);
}

const Shape& Collider::WorldShape() {
    if (stale) {
        BuildShape(GetTransform()->LocalToWorld() * Affine{.origin = offset}, shape);
        // A disabled collider does not watch its transform, so its shape stays stale and is built
        // anew at each call.
        stale = !indexed;  // Only then does it hear of moves.
    }
    return shape;
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Add("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vector2 value) {
    size = value;
    Reshape();
}

void BoxCollider::BuildShape(const Affine& placement, Shape& result) const {
    result.SetConvex(ConvexShape::Box(placement, size));
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Inherit<Collider>().Add("radius", &CircleCollider::radius);
}

void CircleCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

void CircleCollider::BuildShape(const Affine& placement, Shape& result) const {
    // A circle cannot become an ellipse, so the longer axis decides: scaled by 2 and 3, a radius
    // of 0.5 becomes 1.5.
    const float scale = std::max(glm::length(placement.xAxis), glm::length(placement.yAxis));
    result.SetConvex(ConvexShape::Circle(placement.origin, radius * scale));
}

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Inherit<Collider>().Add("outline", &PolygonCollider::outline);
}

void PolygonCollider::SetOutline(Loops value) {
    outline = std::move(value);
    Reshape();
}

void PolygonCollider::BuildShape(const Affine& placement, Shape& result) const {
    result.SetOutline(outline, placement);
}
