/*
 * Registers Spring and enters it with BodyWorld while enabled; its joint comes later, in a step
 * that finds both bodies there.
 */
#include "engine/physics/Spring.h"

#include "engine/physics/BodyWorld.h"

REGISTER_COMPONENT(Spring);

void Spring::Describe(Fields<Spring>& fields) {
    fields.Add("connectedBody", &Spring::connectedBody)
        .Add("distance", &Spring::distance)
        .Add("frequency", &Spring::frequency)
        .Add("damping", &Spring::damping);
}

void Spring::OnEnable() {
    BodyWorld::Add(*this);
}

void Spring::OnDisable() {
    BodyWorld::Remove(*this);
}
