// Throws its object in an arc and lets it bounce on a ground line, and off walls, until it comes to rest.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Transform.h"

class EntityFallScript : public Component {
public:
    // Hears each ground contact, with the bounces left and the number of contacts before this one.
    using BounceCall = std::function<void(int bounceCount, int bounceIndex)>;

    static void Describe(Fields<EntityFallScript>& fields);

    // Starts a fall towards the height of `limit`, wherever it ends. `call` runs once the object is at rest.
    void DropDown(Vector3 vel, Vector3 limit, std::function<void()> call);
    void SetBounceCall(BounceCall call) { bounceCall = std::move(call); }
    bool IsFalling() const { return fall; }

    // Drops goods with the falling motion that they have, or a new one. They keep out of walls, and so within reach.
    static Ref<EntityFallScript> Drop(Ref<SceneMember> object, Vector3 vel, Vector3 limit, std::function<void()> call);
    // After DropDown: the fall is to end in the open, so where it ends against a wall the object hops clear first.
    void KeepInReach() { keepInReach = true; }

    Vector3 velocity{};
    int bounceCount = defaultBounces;  // It touches the ground once more than this.
    int bounceIndex = 0;

    // With both set, it is reflected by the walls that its box meets.
    bool bounce = false;
    bool isCollider = false;
    Vector4 colliderSize{};  // The box's size, then its offset.

private:
    static constexpr int defaultBounces = 3;

    void OnFrame() override;
    void ReflectOffWalls();
    bool HopIntoTheOpen();

    bool keepInReach = false;
    std::optional<Vector3> hopTarget;  // While it hops clear of a wall.

    bool fall = false;
    Vector3 groundLimit{};
    int colHitCount = 5;  // Wall reflections left.
    std::function<void()> stopCall;
    BounceCall bounceCall;
};
