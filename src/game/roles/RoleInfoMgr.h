// Names the current player, and finds a player's property, inventory and skills by role id: the id of its transform.
#pragma once

#include <map>

#include "game/roles/PlayerRoleProperty.h"
#include "game/roles/RolePackage.h"

class GProsthesisSkillMgr;

class RoleInfoMgr {
public:
    static void AddRoleInfo(int id, Ref<RoleProperty> obj);

    static Ref<RoleProperty> GetMainPlayer() { return mainPlayer; }
    static Ref<RoleProperty> GetMainPlayer(int id);
    static int GetMainPlayerID();  // 0 when there is none.
    static void SetMainPlayer(Ref<RoleProperty> obj) { mainPlayer = obj; }

    static Ref<RolePackage> GetRolePackage(int id);
    static Ref<PlayerRoleProperty> GetRoleProperty(int id);
    static Ref<GProsthesisSkillMgr> GetProsthesisSkillMgr(int id);
    static Ref<GProsthesisSkillMgr> GetDefaultProsthesisSkillMgr();  // Of the role registered last.

    // Forgets the registered roles, but not the main player.
    static void Clear();

private:
    static inline std::map<int, Ref<RolePackage>> rolePackages;
    static inline std::map<int, Ref<PlayerRoleProperty>> roleProperty;
    static inline std::map<int, Ref<GProsthesisSkillMgr>> roleProsthesisSkill;
    static inline std::map<int, Ref<RoleProperty>> mainPlayers;
    static inline Ref<RoleProperty> mainPlayer;
    static inline int defaultPlayerID = 0;
};
