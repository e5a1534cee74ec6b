// What the tests that run across every enemy kind expect of each: one row a kind. The kinds themselves are the enemies
// of the asset table, so that a new one is tested as soon as it is listed there, and fails until it has a row here.
#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/resources/Resources.h"
#include "game/core/data/GAssetMgr.h"

// The families of enemies, each tried by tests of its own.
enum class EnemyFamily { Gun, Trap, Boss, Monster, Robot };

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
    EnemyFamily family;
    bool special = false;  // Brought by a trap point, not by a wave.
    bool closeIn = false;  // Fires only at a player right beside it.
    // Where it stands in the sorting hall to show that no item that it wears changes its shot; none where the shot is
    // of a kind that no item changes.
    std::optional<Vector2> wearerCell;
    std::optional<Rhythm> rhythm;
    std::optional<Loot> loot;  // Only the gun robots.
};

inline const std::vector<EnemyKind>& EnemyKindRows() {
    using enum EnemyFamily;
    static const std::vector<EnemyKind> rows = {
        {.id = "scout",
         .family = Gun,
         .wearerCell = Vector2(6, 7),
         .rhythm = {{1, 1, 1.6f, 1.8f}},
         .loot = {{0, 2, false}}},
        {.id = "hopper",
         .family = Gun,
         .wearerCell = Vector2(12, 7),
         .rhythm = {{1, 1, 2.9f, 4.1f}},
         .loot = {{0, 2, false}}},
        {.id = "trooper",
         .family = Gun,
         .wearerCell = Vector2(6, 9),
         .rhythm = {{3, 1, 1.5f, 8}},
         .loot = {{0, 3, false}}},
        {.id = "bulwark",
         .family = Gun,
         .wearerCell = Vector2(12, 9),
         .rhythm = {{3, 5, 1.5f, 8}},
         .loot = {{1, 3, false}}},
        {.id = "warden",
         .family = Gun,
         .special = true,
         .wearerCell = Vector2(9, 10),
         .rhythm = {{6, 1, 1, 8}},
         .loot = {{2, 4, true}}},
        // Straight below it, where one of its barrels fires.
        {.id = "turret", .family = Trap, .special = true, .wearerCell = Vector2(9, 4)},
        // Its bomb takes two hearts, with a warning, and no item changes that.
        {.id = "snare", .family = Trap, .special = true, .closeIn = true},
        // Comes only in the boss room, whose tests are its own.
        {.id = "foreman", .family = Boss},
        {.id = "gazer", .family = Monster},
        {.id = "brooder", .family = Monster},
        {.id = "larva", .family = Monster},
        {.id = "stomper", .family = Monster},
        {.id = "jelly", .family = Monster},
        {.id = "ambusher", .family = Monster},
        {.id = "flyer", .family = Monster},
        {.id = "flyerChild", .family = Monster},
        {.id = "burrower", .family = Monster},
        {.id = "stalker", .family = Monster},
        {.id = "lunger", .family = Robot},
        {.id = "popper", .family = Robot},
        {.id = "rocketDog", .family = Robot},
        {.id = "sentry", .family = Robot},
        {.id = "linker", .family = Robot},
        {.id = "dasher", .family = Robot},
        {.id = "caster", .family = Robot},
        {.id = "launcher", .family = Robot},
        {.id = "drone", .family = Robot},
    };
    return rows;
}

// The enemies of the asset table, in its order: its roles but the player's. Read from the files, since the tests are
// listed before any engine runs.
inline std::vector<std::string> EnemyIdsOfAssetTable() {
    const auto read = [](const char* path) {
        std::ifstream file(Resources::DefaultFolder() / path);
        const nlohmann::json table = nlohmann::json::parse(file, nullptr, false, true);
        return table.is_object() ? table : nlohmann::json::object();
    };
    std::vector<std::string> players, ids;
    for (const auto& row : read("data/RoleInfo.json").value("playerInfos", nlohmann::json::array())) {
        players.push_back(row.value("roleName", ""));
    }
    for (const auto& role : read("data/AssetInfo.json").value("roleInfos", nlohmann::json::array())) {
        const std::string id = role.value("nameID", "");
        if (!std::ranges::count(players, id)) ids.push_back(id);
    }
    return ids;
}

// The row of an enemy, or none.
inline const EnemyKind* EnemyKindRow(std::string_view id) {
    const auto row = std::ranges::find(EnemyKindRows(), id, &EnemyKind::id);
    return row == EnemyKindRows().end() ? nullptr : &*row;
}

// The rows of the asset table's enemies that pass `wanted`, in the asset table's order.
inline std::vector<EnemyKind> EnemyKinds(const std::function<bool(const EnemyKind&)>& wanted) {
    std::vector<EnemyKind> kinds;
    for (const std::string& id : EnemyIdsOfAssetTable()) {
        const EnemyKind* row = EnemyKindRow(id);
        if (row && wanted(*row)) kinds.push_back(*row);
    }
    return kinds;
}

// The ids of the family's kinds that the asset table lists, in its order.
inline std::vector<std::string> KindsOf(EnemyFamily family) {
    std::vector<std::string> ids;
    for (const EnemyKind& kind : EnemyKinds([family](const EnemyKind& kind) { return kind.family == family; })) {
        ids.push_back(kind.id);
    }
    return ids;
}

inline void PrintTo(const EnemyKind& kind, std::ostream* out) {
    *out << kind.id;
}
