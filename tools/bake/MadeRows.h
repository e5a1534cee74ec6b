// The rows of the tables that hold the numbers of roles, guns and goods, made from the templates of the asset table,
// so that each number is written once: in the template of the thing that it belongs to.
#pragma once

#include "bake/JsonJobs.h"

namespace bake {

// "data/RoleInfo.json" and the like, whose rows are made; a folder of such a table may hold further rows by hand.
bool HasMadeRows(const fs::path& table);
std::vector<fs::path> MadeTablePaths();

// The files that the made rows are read from.
std::vector<fs::path> MadeRowSources(const fs::path& content);

// Adds to `table` a row for each asset of its kind, in the asset table's order and before the rows written by hand.
// A row by hand for the same asset may only repeat or add to what the template says: a value that differs is a
// mistake.
void AddMadeRows(Json& table, const fs::path& content, const fs::path& tablePath);

}  // namespace bake
