// Moves its object by velocity, gravity, drag and springs, in the fixed step. A body has mass 1, does not turn and
// collides with nothing: what it hits is a matter for queries.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class b2Body;

enum class BodyKind { Static, Kinematic, Dynamic };

class Body : public Component {
public:
    static void Describe(Fields<Body>& fields);

    BodyKind kind = BodyKind::Dynamic;
    Vector2 velocity{};
    float drag = 0;
    float angularDrag = 0;
    float gravityScale = 1;
    bool simulated = true;  // A body that is not simulated stays where it is, and keeps its velocity.

private:
    friend class BodyWorld;

    void OnEnable() override;
    void OnDisable() override;

    b2Body* handle = nullptr;
};
