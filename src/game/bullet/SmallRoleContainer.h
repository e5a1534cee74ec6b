// The minions of both sides. They have no colliders, so bullets look for them here, by distance.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class Transform;

class SmallRoleContainer {
public:
    // Both go by the target's tag at that moment, "Player" or "Enemy".
    static void AddRole(Ref<Transform> target);
    static void RemoveRole(Ref<Transform> target);

    // The first minion tagged `castTag` that a bullet at this point touches.
    static Ref<Transform> AnalyzeHit(Vector2 selfPos, const std::string& castTag);

    static void Clear();

private:
    using Roles = std::vector<Ref<Transform>>;

    static Roles* RolesTagged(std::string_view tag);

    static inline Roles playerRoleList, enemyRoleList;
};
