// A .room file as it was written: its kind, its theme, its grid and the lines that list its enemies.
#pragma once

#include "bake/Source.h"

namespace bake {

// Columns count from the west and rows from the south, as the world's axes do.
struct Cell {
    int x = 0, y = 0;

    Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
};

struct RoomSource {
    static constexpr char kWall = '#';

    struct Word {
        std::string text;
        Place place;
    };

    std::string name;
    Word kind, theme;
    std::vector<Word> rows;  // the southmost first
    std::vector<Line> waves;

    static RoomSource Load(const fs::path& file);

    int Width() const { return static_cast<int>(rows.front().text.size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    // Outside the grid all is wall.
    char At(Cell cell) const;
};

}  // namespace bake
