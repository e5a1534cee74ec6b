// A development aid: builds a strip of floor from pairs of vertices, covered with a random patch of its texture.
#pragma once

#include "engine/render/MeshRenderer.h"

class uvtest : public Component {
public:
    static void Describe(Fields<uvtest>& fields);

private:
    void OnFirstFrame() override;

    Ref<MeshRenderer> meshFilter;
    std::vector<Vector3> mVertices;
    float uvScale = 1;  // The share of the texture that one unit shows.
    bool edit = false;
};
