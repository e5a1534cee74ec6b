// The families of the enemies of the asset table. Tests that run across a family take its kinds from here, in the
// order of the asset table, so that a new kind is tried by its family's tests as soon as its row is in the table; a
// kind that no family claims fails EnemyKindsTest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/data/GAssetMgr.h"

enum class EnemyFamily { Gun, Trap, Boss, Monster, Robot };

inline const std::map<std::string, EnemyFamily, std::less<>>& EnemyFamilies() {
    using enum EnemyFamily;
    static const std::map<std::string, EnemyFamily, std::less<>> families = {
        {"scout", Gun},        {"hopper", Gun},       {"trooper", Gun},   {"bulwark", Gun},
        {"warden", Gun},       {"snare", Trap},       {"turret", Trap},   {"foreman", Boss},
        {"gazer", Monster},    {"brooder", Monster},  {"larva", Monster}, {"stomper", Monster},
        {"jelly", Monster},    {"ambusher", Monster}, {"flyer", Monster}, {"flyerChild", Monster},
        {"burrower", Monster}, {"stalker", Monster},  {"lunger", Robot},  {"popper", Robot},
        {"rocketDog", Robot},  {"sentry", Robot},     {"linker", Robot},  {"dasher", Robot},
        {"caster", Robot},     {"launcher", Robot},   {"drone", Robot},
    };
    return families;
}

// The kinds of the family that the asset table lists, in its order.
inline std::vector<std::string> KindsOf(EnemyFamily family) {
    std::vector<std::string> kinds;
    for (const GAssetPrefabInfo& row : GAssetMgr::AssetPrefabJsonData().roleInfos) {
        const auto found = EnemyFamilies().find(row.nameID);
        if (found != EnemyFamilies().end() && found->second == family) kinds.push_back(row.nameID);
    }
    return kinds;
}
