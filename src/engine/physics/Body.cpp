/*
 * Registers Body with its fields and ties its life in the simulation to being enabled:
 * BodyWorld::Add gives it its Box2D body, Remove destroys it.
 */
#include "engine/physics/Body.h"

#include "engine/physics/BodyWorld.h"

REGISTER_COMPONENT(Body);

void Body::Describe(Fields<Body>& fields) {
    fields.Add("kind", &Body::kind)
        .Add("velocity", &Body::velocity)
        .Add("drag", &Body::drag)
        .Add("angularDrag", &Body::angularDrag)
        .Add("gravityScale", &Body::gravityScale)
        .Add("simulated", &Body::simulated);
}

void Body::OnEnable() {
    BodyWorld::Add(*this);
}

void Body::OnDisable() {
    BodyWorld::Remove(*this);
}
