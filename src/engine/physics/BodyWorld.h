// Simulates the running bodies and springs. Their fields are handed to Box2D before each step and read back after it.
#pragma once

#include "engine/physics/Spring.h"

class BodyWorld {
public:
    static void Add(Body& body);
    static void Remove(Body& body);
    static void Add(Spring& spring);
    static void Remove(Spring& spring);

    static void Step(float seconds);

private:
    static void HandOver(const Body& body);
    static void HandOver(Spring& spring);
    static void ReadBack(Body& body);
    static void DropJoint(Spring& spring);
};
