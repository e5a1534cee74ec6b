/*
 * Turns the JSON sources into one job per resource file. JsonJobs() first groups the sources by
 * the file that they end up in, so that the files of a table folder share one job, and the job
 * then reads, merges and writes them without comments. Tables with rows made from templates pass
 * through AddMadeRows() after the merge, and count all templates among their inputs.
 */
#include "bake/JsonJobs.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/MadeRows.h"

namespace bake {
namespace {

// Objects merge by key and arrays end to end, at any depth; two files may not both give one plain value.
void Merge(Json& table, const Json& part, const fs::path& file, const std::string& key) {
    // A key that the table lacks arrives here as null, because `table[name]` below creates it, and
    // takes the part whole.
    if (table.is_null()) {
        table = part;
    } else if (table.is_array() && part.is_array()) {
        table.insert(table.end(), part.begin(), part.end());
    } else if (table.is_object() && part.is_object()) {
        for (const auto& [name, value] : part.items()) Merge(table[name], value, file, key + "/" + name);
    } else {
        throw SourceError({file}, "'" + key + "' clashes with another file of this table");
    }
}

}  // namespace

Json ReadJson(const fs::path& file) {
    const std::string text = ReadFile(file);
    // One set for each object that is open at the moment, the innermost last, so the same key may
    // appear in different objects.
    std::vector<std::set<std::string>> keys;
    const auto refuseRepeats = [&](int, Json::parse_event_t event, Json& value) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(value.get<std::string>()).second) {
            throw SourceError({file}, "the key " + value.dump() + " appears twice in one object");
        }
        return true;
    };
    try {
        return Json::parse(text, refuseRepeats, true, true);
    } catch (const Json::parse_error& error) {
        // The position can lie past the end when the text breaks off, hence the limit.
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(error.byte, text.size()), '\n');
        const std::string message = error.what();
        // Cuts the library's own prefix, up to the first colon and space, as the place is given by
        // file and line already.
        throw SourceError({file, static_cast<int>(line)}, message.substr(message.find(": ") + 2));
    }
}

Json ReadTable(const std::vector<fs::path>& files, const std::string& name) {
    Json whole;
    for (const auto& file : files) Merge(whole, ReadJson(file), file, name);
    return whole;
}

std::vector<Job> JsonJobs(const fs::path& content) {
    std::map<fs::path, std::vector<fs::path>> sources;
    for (const char* folder : {"prefabs", "scenes", "data"}) {
        for (const auto& file : FilesBelow(content / folder, ".json")) {
            const fs::path path = file.lexically_relative(content);
            // data/Table/a.json goes into data/Table.json, while data/a.json and files in deeper
            // folders stay files of their own.
            const bool isPartOfTable = path.parent_path().parent_path() == "data";
            sources[isPartOfTable ? path.parent_path().concat(".json") : path].push_back(file);
        }
    }

    const bool hasAssets = !FilesIn(content / "data/AssetInfo", ".json").empty();
    for (const fs::path& table : MadeTablePaths()) {
        // The bare lookup creates an entry without files, so that a table with no rows by hand
        // still gets a job.
        if (hasAssets) sources[table];
    }

    std::vector<Job> jobs;
    for (const auto& [path, files] : sources) {
        const bool isMade = HasMadeRows(path);
        std::vector<fs::path> inputs = files;
        if (isMade) std::ranges::copy(MadeRowSources(content), std::back_inserter(inputs));
        // Holds copies of all that it needs, since it runs later and on another thread.
        jobs.push_back({path.generic_string(), inputs, [path = path, files = files, content, isMade] {
                            Json whole = ReadTable(files, path.stem().string());
                            if (isMade) AddMadeRows(whole, content, path);
                            return std::vector<Output>{{path.generic_string(), whole.dump()}};
                        }});
    }
    return jobs;
}

}  // namespace bake
