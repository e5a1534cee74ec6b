// Turns a room's lines of enemies, such as "EASY 2 scout | 1 scout 2 hopper", into the records of its spawner.
#pragma once

#include "bake/room/Legend.h"

namespace bake {

// One record for each line, in the forms that the legend gives for the line's first word.
Json WaveRecords(const std::vector<Line>& lines, const Legend& legend);

}  // namespace bake
