/*
 * Turns a list of vertex pairs into a textured strip once, on the first frame.
 */
#include "game/levels/props/uvtest.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(uvtest);

void uvtest::Describe(Fields<uvtest>& fields) {
    fields.Add("meshFilter", &uvtest::meshFilter)
        .Add("mVertices", &uvtest::mVertices)
        .Add("uvScale", &uvtest::uvScale)
        .Add("edit", &uvtest::edit);
}

void uvtest::OnFirstFrame() {
    if (!meshFilter) meshFilter = GetComponent<MeshRenderer>();
    if (!meshFilter) return;
    if (mVertices.empty() || mVertices.size() % 2 != 0) {
        Log::Error("set the right data of mesh vertices on Inspector please");
        return;
    }

    Mesh mesh;
    mesh.name = "GFloor";
    mesh.vertices = mVertices;
    // With uvScale 0.25 the patch starts between 0 and 0.75, so vertices from -0.5 to 0.5 stay
    // inside the texture.
    const Vector2 patch{Random::Float(0, 1 - uvScale), Random::Float(0, 1 - uvScale)};
    for (const Vector3 vertex : mVertices) mesh.uv.push_back(patch + (Vector2(vertex) + 0.5f) * uvScale);
    // Each step joins one pair to the next by two triangles. Four vertices give one quad, 0-3-1
    // and 3-0-2, and six give two.
    for (int c = 0; c + 3 < std::ssize(mVertices); c += 2) {
        mesh.triangles.insert(mesh.triangles.end(), {c, c + 3, c + 1, c + 3, c, c + 2});
    }
    meshFilter->SetMesh(std::make_shared<const Mesh>(std::move(mesh)));
}
