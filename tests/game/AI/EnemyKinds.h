// What the tests that run across every enemy kind expect of each: one row a kind. The kinds themselves are the enemies
// of the asset table, so that a new one is tested as soon as it is listed there, and fails until it has a row here.
#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/resources/Resources.h"
#include "game/core/data/GAssetMgr.h"

struct EnemyKind {
    // How it fires in the open: volleys a frame apart are one, and those less than a second apart make a burst.
    struct Rhythm {
        int volleysInABurst, bulletsInAVolley;
        float fewestSecondsBetweenBursts, mostSecondsBetweenBursts;
    };
    // What a gun robot leaves when it dies.
    struct Loot {
        int fewestCoins, mostCoins;
        bool dropsGun;
    };

    std::string id;
    bool special = false;  // Brought by a trap point, not by a wave.
    bool boss = false;     // Comes only in the boss room, whose tests are its own.
    bool closeIn = false;  // Fires only at a player right beside it.
    // Where it stands in the sorting hall to show that no item that it wears changes its shot; none where the shot is
    // of a kind that no item changes.
    std::optional<Vector2> wearerCell;
    std::optional<Rhythm> rhythm;
    std::optional<Loot> loot;  // Only the gun robots.
};

inline const std::vector<EnemyKind>& EnemyKindRows() {
    static const std::vector<EnemyKind> rows = {
        {.id = "scout", .wearerCell = Vector2(6, 7), .rhythm = {{1, 1, 1.6f, 1.8f}}, .loot = {{0, 2, false}}},
        {.id = "hopper", .wearerCell = Vector2(12, 7), .rhythm = {{1, 1, 2.9f, 4.1f}}, .loot = {{0, 2, false}}},
        {.id = "trooper", .wearerCell = Vector2(6, 9), .rhythm = {{3, 1, 1.5f, 8}}, .loot = {{0, 3, false}}},
        {.id = "bulwark", .wearerCell = Vector2(12, 9), .rhythm = {{3, 5, 1.5f, 8}}, .loot = {{1, 3, false}}},
        {.id = "warden",
         .special = true,
         .wearerCell = Vector2(9, 10),
         .rhythm = {{8, 1, 1, 8}},
         .loot = {{2, 4, true}}},
        // Straight below it, where one of its barrels fires.
        {.id = "turret", .special = true, .wearerCell = Vector2(9, 4)},
        // Its bomb takes two hearts, with a warning, and no item changes that.
        {.id = "snare", .special = true, .closeIn = true},
        {.id = "foreman", .boss = true},
    };
    return rows;
}

// The enemies of the asset table, in its order. Read from the file, since the tests are listed before any engine runs.
inline std::vector<std::string> EnemyIdsOfAssetTable() {
    std::vector<std::string> ids;
    std::ifstream file(Resources::DefaultFolder() / "data/AssetInfo.json");
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false, true);
    if (table.is_discarded()) return ids;
    for (const auto& role : table.value("roleInfos", nlohmann::json::array())) {
        if (role.value("prefabPath", "").starts_with("prefabs/enemy/")) ids.push_back(role.value("nameID", ""));
    }
    return ids;
}

// The rows of the asset table's enemies that pass `wanted`, in the asset table's order.
inline std::vector<EnemyKind> EnemyKinds(const std::function<bool(const EnemyKind&)>& wanted) {
    std::vector<EnemyKind> kinds;
    for (const std::string& id : EnemyIdsOfAssetTable()) {
        const auto row = std::ranges::find(EnemyKindRows(), id, &EnemyKind::id);
        if (row != EnemyKindRows().end() && !row->boss && wanted(*row)) kinds.push_back(*row);
    }
    return kinds;
}

inline void PrintTo(const EnemyKind& kind, std::ostream* out) {
    *out << kind.id;
}

// The family of each enemy of the asset table. Tests that run across a family take its kinds from here, in the order
// of the asset table, and a kind that no family claims fails EveryEnemyOfTheAssetTableHasAFamily.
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
