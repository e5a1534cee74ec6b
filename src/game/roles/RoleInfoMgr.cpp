/*
 * Keeps the player roles and three of their components in tables by role id, so that others can
 * reach them without a search. AddRoleInfo fills the tables, the getters return null for an
 * unknown id, and Clear empties them.
 */
#include "game/roles/RoleInfoMgr.h"

#include "game/prosthesisSkill/GProsthesisSkillMgr.h"

namespace {

template <class T>
void Register(std::map<int, Ref<T>>& table, int id, const RoleProperty& role, const char* missingText) {
    // A missing component is logged and the remaining tables are still filled, so a role may be
    // found in one table and not in another.
    if (const Ref<T> component = role.GetComponent<T>()) {
        table[id] = component;
    } else {
        Log::Error("{}", missingText);
    }
}

template <class T>
Ref<T> Lookup(const std::map<int, Ref<T>>& table, int id) {
    // Uses find because indexing would insert an empty entry for an unknown id.
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

void RoleInfoMgr::AddRoleInfo(int id, Ref<RoleProperty> obj) {
    if (!obj) return Log::Error("big Error!!!");
    mainPlayers[id] = obj;
    // The role added last becomes the default.
    defaultPlayerID = id;
    Register(rolePackages, id, *obj, "package is missing");
    Register(roleProperty, id, *obj, "Property is missing");
    Register(roleProsthesisSkill, id, *obj, "Prosthesis is missing");
}

Ref<RoleProperty> RoleInfoMgr::GetMainPlayer(int id) {
    return Lookup(mainPlayers, id);
}

int RoleInfoMgr::GetMainPlayerID() {
    return mainPlayer ? mainPlayer->GetTransform()->Id() : 0;
}

Ref<RolePackage> RoleInfoMgr::GetRolePackage(int id) {
    return Lookup(rolePackages, id);
}

Ref<PlayerRoleProperty> RoleInfoMgr::GetRoleProperty(int id) {
    return Lookup(roleProperty, id);
}

Ref<GProsthesisSkillMgr> RoleInfoMgr::GetProsthesisSkillMgr(int id) {
    return Lookup(roleProsthesisSkill, id);
}

Ref<GProsthesisSkillMgr> RoleInfoMgr::GetDefaultProsthesisSkillMgr() {
    return GetProsthesisSkillMgr(defaultPlayerID);
}

void RoleInfoMgr::Clear() {
    rolePackages.clear();
    roleProperty.clear();
    roleProsthesisSkill.clear();
    mainPlayers.clear();
}
