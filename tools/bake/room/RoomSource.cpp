/*
 * Reads a .room file line by line into a RoomSource. The word "grid" switches to rows, which run
 * up to the next blank line; elsewhere a line is a kind, a theme or a wave. Rows and words keep
 * their place for later errors.
 */
#include "bake/room/RoomSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace bake {

RoomSource RoomSource::Load(const fs::path& file) {
    RoomSource room{file.stem().string(), {"", {file}}, {"", {file}}};
    std::istringstream stream(ReadFile(file));
    Place place{file, 1};
    bool inGrid = false;
    for (std::string text; std::getline(stream, text); ++place.line) {
        // On a blank line the search gives npos, and npos + 1 is 0, so the whole text goes.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        inGrid = inGrid && !text.empty();
        if (inGrid) {
            if (!room.rows.empty() && text.size() != room.rows.front().text.size()) {
                throw SourceError(place,
                                  fmt::format("this row has {} cells, the first has {}", text.size(), room.Width()));
            }
            room.rows.push_back({text, place});
            continue;
        }
        for (const Line& line : SplitLines(text, place)) {
            const std::string& key = line.words[0];
            if (key == "grid") {
                inGrid = true;
            } else if (key == "kind" || key == "theme") {
                if (line.words.size() != 2) throw SourceError(place, "expected " + key + " NAME");
                (key == "kind" ? room.kind : room.theme) = {line.words[1], place};
            } else {
                // Any other first word counts as a wave; a misspelt one comes to light only when
                // it is looked up in the legend.
                room.waves.push_back(line);
            }
        }
    }
    if (room.rows.empty()) throw SourceError({file}, "the room has no grid");
    // The file has the northmost row first, but At takes rows[0] as the southmost.
    std::ranges::reverse(room.rows);
    return room;
}

char RoomSource::At(Cell cell) const {
    const bool inside = cell.x >= 0 && cell.x < Width() && cell.y >= 0 && cell.y < Height();
    return inside ? rows[cell.y].text[cell.x] : kWall;
}

}  // namespace bake
