/*
 * Builds table rows out of the templates that the asset lists name, so that their numbers need not
 * be written twice. AddMadeRows() takes each asset of a table's lists, resolves its template with
 * all that it extends, finds the component that carries the asset's name, and copies the fields
 * that the table has columns for. The rows by hand are then laid over the made ones or put after
 * them. The table descriptions in MadeTables() steer all of this and do not change.
 */
#include "bake/MadeRows.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

// Ties a field of a row to a field of a component. The two names may differ, as with `indGun` and
// `ind`.
struct Column {
    const char* row;                      // its name in the table
    const char* field;                    // and in the template
    std::vector<std::string> names = {};  // of an enumeration, which the table stores as a number
    bool isRequired = false;
};

struct MadeTable {
    fs::path path;
    std::vector<std::string> assetLists;                 // of data/AssetInfo, whose templates give the rows
    std::string key;                                     // the field of the template's component that names the asset
    std::string list;                                    // of the table, which takes the rows
    std::map<std::string, std::string> listOfComponent;  // where a component's rows go to another list
    std::vector<Column> columns;
};

// What the game's loaders read, and the fields of the components that hold the same numbers; the content check
// compares the rows with the loaded templates, which catches a default that the baker cannot see.
const std::vector<MadeTable>& MadeTables() {
    // The first column of each table must be the one that names the row, since AddMadeRows()
    // matches rows by it. The names of an enumeration must stand in the order of its numbers, from
    // 0. The list is built once, so pointers into it stay good.
    static const std::vector<MadeTable> tables = {
        {"data/RoleInfo.json",
         {"roleInfos"},
         "roleName",
         "enemyInfos",
         {{"PlayerRoleProperty", "playerInfos"}},
         {{"roleName", "roleName"},
          {"enemyType", "enemyType", {"NORMAL", "SPECIAL", "BOSS"}},
          {"heartNum", "heartNum"},
          {"heartNumMax", "heartNumMax"},
          {"moveSpeed", "moveSpeed"},
          {"friction", "friction"},
          {"bruisingRevertHeartPercent", "bruisingRevertHeartPercent"},
          {"hurtDeltaNum", "hurtDeltaNum"},
          {"shieldNum", "shieldNum"},
          {"reboundBullet", "reboundBullet"}}},
        {"data/WeaponInfo.json",
         {"gunInfos"},
         "gunID",
         "guns",
         {},
         {{"gunID", "gunID"},
          {"damage", "damage"},
          {"bulletOriLimit", "bulletLimit"},
          {"bulletClipLimit", "bulletClipLimit"},
          {"bulletSpeed", "bulletSpeed"},
          {"gunRandomMess", "gunRandomMess"},
          {"shootInterval", "shootInterval"},
          {"indGun", "ind"},
          {"weight", "weight"},
          {"bulletLifeDistance", "bulletLifeDistance"}}},
        {"data/GoodsInfo.json",
         {"proInfos", "goodsInfos"},
         "ID",
         "goodsItem",
         {},
         {{"id", "ID"}, {"price", "price", {}, true}}},
    };
    return tables;
}

// Null for a table that is written by hand alone.
const MadeTable* MadeTableOf(const fs::path& table) {
    const auto& tables = MadeTables();
    const auto found = std::ranges::find(tables, table, &MadeTable::path);
    return found == tables.end() ? nullptr : &*found;
}

// As the game's loader overlays a template on the one that it extends.
void Overlay(Json& base, const Json& changes) {
    // Only two objects are merged; anything else, arrays and null included, replaces the old value
    // whole. `"friction": null` over 2 thus leaves null, which MadeRow() then leaves out.
    if (!base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    for (const auto& change : changes.items()) Overlay(base[change.key()], change.value());
}

// Reads a template and lays it over the one that it extends, down to one that extends nothing.
// `mention` is the place that refers to this template, and gets the blame if there is no such
// file.
Json Template(const fs::path& content, const std::string& path, const Place& mention, int depth = 0) {
    const fs::path file = content / (path + ".json");
    if (!fs::exists(file)) throw SourceError(mention, "no template \"" + path + "\"");
    Json node = ReadJson(file);
    if (!node.contains("extends") || !node["extends"].is_string()) return node;
    // Ends a circle of templates with an error instead of endless recursion.
    if (depth > 32) throw SourceError({file}, "this template extends itself");
    Json base = Template(content, node["extends"].get<std::string>(), {file}, depth + 1);
    // A name belongs to the one template and is not handed down. The link is dropped as well, so
    // that the result reads as a complete template.
    base.erase("name");
    node.erase("extends");
    Overlay(base, node);
    return base;
}

// The component whose key field names the asset, and its class.
std::pair<std::string, const Json*> ComponentOf(const Json& root, const MadeTable& table, const std::string& asset,
                                                const fs::path& file) {
    std::pair<std::string, const Json*> found;
    if (root.contains("components") && root["components"].is_object()) {
        for (const auto& [name, component] : root["components"].items()) {
            // A component that is no object, or lacks the key field, ends up at its own end() and
            // is passed over.
            const auto key = component.is_object() ? component.find(table.key) : component.end();
            if (key == component.end() || *key != asset) continue;
            if (found.second) throw SourceError({file}, "two components give \"" + table.key + "\": \"" + asset + "\"");
            // A second component of a class is told apart by a suffix, so `IndWeaponBase#2` counts
            // as `IndWeaponBase`. The pointer leads into `root`, which must outlive the result.
            found = {name.substr(0, name.find('#')), &component};
        }
    }
    if (!found.second) throw SourceError({file}, "no component gives \"" + table.key + "\": \"" + asset + "\"");
    return found;
}

// A field that is missing or null is left out of the row, unless its column is required.
Json MadeRow(const MadeTable& table, const Json& component, const fs::path& file) {
    Json row = Json::object();
    for (const Column& column : table.columns) {
        const auto value = component.find(column.field);
        if (value == component.end() || value->is_null()) {
            if (column.isRequired) throw SourceError({file}, std::string("gives no \"") + column.field + "\"");
            continue;
        }
        // A number given for an enumeration passes as it is; only a name is looked up.
        if (column.names.empty() || !value->is_string()) {
            row[column.row] = *value;
            continue;
        }
        const auto name = std::ranges::find(column.names, value->get<std::string>());
        if (name == column.names.end()) throw SourceError({file}, column.field + (": no " + value->dump()));
        // The position in the list is the number stored: `SPECIAL` gives 1.
        row[column.row] = name - column.names.begin();
    }
    return row;
}

}  // namespace

bool HasMadeRows(const fs::path& table) {
    return MadeTableOf(table) != nullptr;
}

std::vector<fs::path> MadeTablePaths() {
    std::vector<fs::path> paths;
    for (const MadeTable& table : MadeTables()) paths.push_back(table.path);
    return paths;
}

// Names every template, not just those of listed assets, because what a template extends is known
// only once it is read. A change to any of them therefore bakes the made tables again.
std::vector<fs::path> MadeRowSources(const fs::path& content) {
    std::vector<fs::path> sources = FilesIn(content / "data/AssetInfo", ".json");
    const auto templates = FilesBelow(content / "prefabs", ".json");
    sources.insert(sources.end(), templates.begin(), templates.end());
    return sources;
}

// `tablePath` must be one for which HasMadeRows() holds. `table` brings the merged rows by hand,
// or null if there are none.
void AddMadeRows(Json& table, const fs::path& content, const fs::path& tablePath) {
    const MadeTable& made = *MadeTableOf(tablePath);
    const fs::path assetFolder = content / "data/AssetInfo";
    // Read from the sources and not from the output, so this does not depend on another job having
    // run first.
    const Json assets = ReadTable(FilesIn(assetFolder, ".json"), "AssetInfo");
    const std::string rowKey = made.columns.front().row;

    std::map<std::string, Json> lists;
    for (const std::string& assetList : made.assetLists) {
        if (!assets.contains(assetList)) continue;
        for (const Json& asset : assets[assetList]) {
            const std::string name = asset.value("nameID", ""), path = asset.value("prefabPath", "");
            const Json root = Template(content, path, {assetFolder});
            const fs::path file = content / (path + ".json");
            const auto [kind, component] = ComponentOf(root, made, name, file);
            // A role with a `PlayerRoleProperty` goes to `playerInfos`, and the other roles to
            // `enemyInfos`.
            const auto other = made.listOfComponent.find(kind);
            lists[other == made.listOfComponent.end() ? made.list : other->second].push_back(
                MadeRow(made, *component, file));
        }
    }

    // The rows by hand follow; one for a made row only adds to it.
    for (auto& [list, rows] : lists) {
        // Creates the list, and the table itself if it is null, when nothing is written by hand.
        Json& written = table[list];
        if (written.is_null()) written = Json::array();
        for (const Json& row : written) {
            const Json key = row.is_object() ? row.value(rowKey, Json()) : Json();
            const auto same =
                key.is_null() ? rows.end() : std::ranges::find(rows, key, [&](const Json& madeRow) -> const Json& {
                    return madeRow.at(rowKey);
                });
            if (same == rows.end()) {
                rows.push_back(row);
                continue;
            }
            for (const auto& [field, value] : row.items()) {
                // Repeating the template's value is allowed, and a new field is added. A different
                // value is an error: with `heartNum` 4 in the template, a 5 by hand is refused.
                if (same->contains(field) && (*same)[field] != value) {
                    // Names the table's folder, since after the merge it is no longer known which
                    // file a row came from.
                    throw SourceError({content / tablePath.parent_path() / tablePath.stem()},
                                      fmt::format("the row of {} gives \"{}\": {}, its template {}", key.dump(), field,
                                                  value.dump(), (*same)[field].dump()));
                }
                (*same)[field] = value;
            }
        }
        // Only after the loop, which still reads the rows by hand from this list.
        written = std::move(rows);
    }
}

}  // namespace bake
