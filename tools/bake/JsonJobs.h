// Templates, scenes and data tables: checked for syntax, and passed on without their comments.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bake/Job.h"

namespace bake {

using Json = nlohmann::ordered_json;

// Comments are allowed; a key that appears twice in one object is a mistake.
Json ReadJson(const fs::path& file);

// A table merged from its files.
Json ReadTable(const std::vector<fs::path>& files, const std::string& name);

// A job for each file of prefabs/, scenes/ and data/. A folder in data/ is one table, merged from its files.
std::vector<Job> JsonJobs(const fs::path& content);

}  // namespace bake
