// Draws a mesh in the world, covered with a sprite's picture or in a plain colour.
#pragma once

#include <memory>

#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

class MeshRenderer : public Drawable {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }

    void Draw(Painter& painter) override;

private:
    std::shared_ptr<const Mesh> mesh;
    const Sprite* sprite = nullptr;
    Color color;
};
