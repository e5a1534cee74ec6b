// Turns the opaque pixels of a picture into a few simple polygons.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"

// One polygon for each island but the specks, in pixels from the top left, counter-clockwise as the picture is seen.
std::vector<std::vector<Vector2>> TraceOutlines(glm::ivec2 size, const std::function<bool(glm::ivec2)>& isOpaque);
