/*
 * Keeps one list for each side and picks it by tag; any other tag has no list, so adding, removing
 * and searching do nothing. The lists are static and shared by all callers.
 */
#include "game/bullet/SmallRoleContainer.h"

#include "engine/scene/Transform.h"

namespace {

constexpr float touchDistance = 0.2f;

}  // namespace

void SmallRoleContainer::AddRole(Ref<Transform> target) {
    Roles* roles = target ? RolesTagged(target->Tag()) : nullptr;
    // Adding the same target twice leaves one entry.
    if (roles && std::ranges::find(*roles, target) == roles->end()) roles->push_back(target);
}

void SmallRoleContainer::RemoveRole(Ref<Transform> target) {
    // The target must still carry the tag it was added under for its entry to be found.
    if (Roles* roles = target ? RolesTagged(target->Tag()) : nullptr) std::erase(*roles, target);
}

Ref<Transform> SmallRoleContainer::AnalyzeHit(Vector2 selfPos, const std::string& castTag) {
    const Roles* roles = RolesTagged(castTag);
    if (!roles) return {};
    for (const Ref<Transform>& role : *roles) {
        // Empty references are skipped. The earliest added match wins, not the nearest, and a
        // distance of exactly 0.2 is a miss.
        if (role && glm::distance(Vector2(role->Position()), selfPos) < touchDistance) return role;
    }
    return {};
}

void SmallRoleContainer::Clear() {
    playerRoleList.clear();
    enemyRoleList.clear();
}

SmallRoleContainer::Roles* SmallRoleContainer::RolesTagged(std::string_view tag) {
    if (tag == "Player") return &playerRoleList;
    if (tag == "Enemy") return &enemyRoleList;
    return nullptr;
}
