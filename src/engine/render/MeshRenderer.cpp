/*
 * Draws a mesh triangle by triangle in its object's space, each corner showing either a point of
 * the sprite or the blank white pixel; without a mesh it draws nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Scripting.h"
#include "engine/render/Painter.h"

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Add("sprite", &MeshRenderer::sprite).Add("color", &MeshRenderer::color);
}

void MeshRenderer::Draw(Painter& painter) {
    if (!mesh) return;
    const auto corner = [&](std::size_t index) -> Painter::Corner {
        const std::size_t vertex = mesh->triangles[index];
        const Vector2 position(mesh->vertices.at(vertex));
        if (!sprite) return {position, Painter::blankPixel};
        const Bounds& picture = sprite->GetSource().rect;
        // Clamping keeps the corner within the sprite's rectangle, so its neighbours on the page
        // stay out.
        const Vector2 uv = glm::clamp(mesh->uv.at(vertex), 0.0f, 1.0f);
        // Here v grows upwards but pixel rows grow downwards. In a 40 by 20 rectangle at (100,
        // 50), uv (0.25, 1) gives pixel (110, 50).
        return {position, picture.min + picture.Size() * Vector2(uv.x, 1 - uv.y)};
    };

    painter.SetTransform(GetTransform()->LocalToWorld());
    painter.SetBrush({color});
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const Painter::Corner triangle[] = {corner(i), corner(i + 1), corner(i + 2)};
        painter.ConvexPolygon(sprite ? Picture{sprite->GetSource().page, sprite->GetSource().region} : Painter::Blank(),
                              triangle);
    }
}
