// content/rooms/legend.json: what the symbols and words of a room stand for. All that the room baker knows of the game
// comes from here.
#pragma once

#include <nlohmann/json.hpp>

#include "bake/JsonJobs.h"
#include "bake/room/RoomSource.h"

namespace bake {

// A copy of `form` in which each text "$name" has given way to the member of `values` with that name.
Json Fill(const Json& form, const Json& values);

class Legend {
public:
    // The theme's values are filled in throughout.
    Legend(const fs::path& file, const RoomSource::Word& theme);

    const Json& operator[](const std::string& section) const { return Find(root, section, "section", {file}); }
    const Json& Theme() const { return theme; }
    // An entry that a source asks for at `from`.
    const Json& Entry(const std::string& section, const std::string& name, const Place& from) const;
    // An entry that the legend itself asks for.
    const Json& Entry(const std::string& section, const std::string& name) const {
        return Entry(section, name, {file});
    }

private:
    static const Json& Find(const Json& table, const std::string& name, const std::string& what, const Place& from);

    fs::path file;
    Json root, theme;
};

}  // namespace bake
