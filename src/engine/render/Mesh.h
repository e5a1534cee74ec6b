// A flat shape made of triangles.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;     // One for each vertex, from (0, 0) at the picture's lower left to (1, 1).
    std::vector<int> triangles;  // Three vertex numbers each.
};
