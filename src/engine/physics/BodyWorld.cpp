/*
 * Keeps one Box2D world in which each enabled Body has a b2Body and a Spring has at most one
 * distance joint. The components' fields lead: Step copies them in, lets Box2D advance, then
 * copies position and velocity out. Joints are made and dropped on the way in, as the two ends of
 * a spring come, go or change.
 */
#include "engine/physics/BodyWorld.h"

#include <box2d/box2d.h>

#include "engine/scene/Transform.h"

// Bodies have no shapes, so Box2D's padding does not matter here and they work in world units.
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

b2World simulation(b2Vec2(0, -9.81f));
std::vector<Body*> bodies;
std::vector<Spring*> springs;

}  // namespace

void BodyWorld::Add(Body& body) {
    b2BodyDef definition;
    // A sleeping body would be left out of the step, though its fields may have changed since the
    // last one.
    definition.allowSleep = false;
    body.handle = simulation.CreateBody(&definition);
    bodies.push_back(&body);
}

void BodyWorld::Remove(Body& body) {
    for (Spring* spring : springs) {
        // DestroyBody also destroys the joints on the body, so springs let go of theirs first;
        // otherwise they would keep dangling pointers.
        b2DistanceJoint* joint = spring->joint;
        if (joint && (joint->GetBodyA() == body.handle || joint->GetBodyB() == body.handle)) DropJoint(*spring);
    }
    simulation.DestroyBody(std::exchange(body.handle, nullptr));
    std::erase(bodies, &body);
}

void BodyWorld::Add(Spring& spring) {
    springs.push_back(&spring);
}

void BodyWorld::Remove(Spring& spring) {
    DropJoint(spring);
    std::erase(springs, &spring);
}

void BodyWorld::Step(float seconds) {
    if (bodies.empty() || seconds <= 0) return;
    for (const Body* body : bodies) HandOver(*body);
    // Springs come second, because their stiffness is worked out from the masses that the bodies
    // have just been given.
    for (Spring* spring : springs) HandOver(*spring);
    simulation.Step(seconds, velocityIterations, positionIterations);
    for (Body* body : bodies) ReadBack(*body);
}

void BodyWorld::HandOver(const Body& body) {
    constexpr std::array types{b2_staticBody, b2_kinematicBody, b2_dynamicBody};
    const Vector3 position = body.GetTransform()->Position();
    b2Body& handle = *body.handle;
    handle.SetType(types[static_cast<int>(body.kind)]);
    handle.SetEnabled(body.simulated);
    const b2MassData unitMass{1, b2Vec2(0, 0), 0};
    // Must follow SetType, which resets the mass when the kind changes.
    handle.SetMassData(&unitMass);
    handle.SetTransform({position.x, position.y}, 0);
    handle.SetLinearVelocity({body.velocity.x, body.velocity.y});
    handle.SetLinearDamping(body.drag);
    handle.SetAngularDamping(body.angularDrag);
    handle.SetGravityScale(body.gravityScale);
}

void BodyWorld::HandOver(Spring& spring) {
    const Ref<Body> own = spring.GetComponent<Body>();
    b2Body* from = own ? own->handle : nullptr;
    b2Body* to = spring.connectedBody ? spring.connectedBody->handle : nullptr;
    if (spring.joint && (spring.joint->GetBodyA() != from || spring.joint->GetBodyB() != to)) DropJoint(spring);
    if (!from || !to || from == to) return;

    if (!spring.joint) {
        b2DistanceJointDef definition;
        definition.bodyA = from;
        definition.bodyB = to;
        spring.joint = static_cast<b2DistanceJoint*>(simulation.CreateJoint(&definition));
    }
    float stiffness = 0, damping = 0;
    // Two dynamic bodies of mass 1 act as a mass of 0.5: at frequency 1 the stiffness is 0.5 * (2
    // pi)^2, about 19.7. Against a static body it is twice that.
    b2LinearStiffness(stiffness, damping, spring.frequency, spring.damping, from, to);
    spring.joint->SetStiffness(stiffness);
    spring.joint->SetDamping(damping);
    spring.joint->SetLength(spring.distance);
}

void BodyWorld::ReadBack(Body& body) {
    if (!body.simulated || body.kind == BodyKind::Static) return;
    const b2Vec2 position = body.handle->GetPosition(), velocity = body.handle->GetLinearVelocity();
    // Box2D knows no z, so the transform keeps its own.
    body.GetTransform()->SetPosition({position.x, position.y, body.GetTransform()->Position().z});
    body.velocity = {velocity.x, velocity.y};
}

void BodyWorld::DropJoint(Spring& spring) {
    if (spring.joint) simulation.DestroyJoint(std::exchange(spring.joint, nullptr));
}
