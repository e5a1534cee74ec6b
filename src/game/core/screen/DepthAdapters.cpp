/*
 * Writes an object's z so that height or order decides what is drawn in front. The per-frame hooks
 * and first-frame hooks go through Util::WorldPosTranslateZ with world positions. The other
 * methods of GSceneObjZAdapter are for callers, and set only the local z through SetLocalZ. With
 * `refresh` set, the next frame's CalZPos writes the position again after them.
 */
#include "game/core/screen/DepthAdapters.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(GSceneZAdapter);
REGISTER_COMPONENT(GSceneObjZAdapter);
REGISTER_COMPONENT(SceneObjConfig);

void GSceneZAdapter::Describe(Fields<GSceneZAdapter>& fields) {
    fields.Add("zRefresh", &GSceneZAdapter::zRefresh);
}

void GSceneZAdapter::OnFrame() {
    if (zRefresh) GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetTransform()->Position()));
}

void GSceneObjZAdapter::Describe(Fields<GSceneObjZAdapter>& fields) {
    fields.Add("startTran", &GSceneObjZAdapter::startTran)
        .Add("startPosZ", &GSceneObjZAdapter::startPosZ)
        .Add("refresh", &GSceneObjZAdapter::refresh);
}

void GSceneObjZAdapter::OnFrame() {
    if (refresh) CalZPos();
}

void GSceneObjZAdapter::CalZPos() {
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetTransform()->Position(), Gauge()->Position()));
}

void GSceneObjZAdapter::CalZLocalPos() {
    // Only the z of the result is used.
    SetLocalZ(Util::WorldPosTranslateZ(Gauge()->LocalPosition()).z);
}

void GSceneObjZAdapter::ChildrenZPos() {
    constexpr float siblingStep = -0.00001f;
    // Index 0 gives -0.00001 and index 4 gives -0.00005; the added one keeps index 0 off the
    // parent's own depth.
    SetLocalZ((GetTransform()->SiblingIndex() + 1) * siblingStep);
}

void GSceneObjZAdapter::CalStartZPos() {
    SetLocalZ(startPosZ * ConstDefine::frontV3);
}

void GSceneObjZAdapter::SetLocalZ(float z) {
    GetTransform()->SetLocalPosition(Util::SetPosZ(GetTransform()->LocalPosition(), z));
}

void SceneObjConfig::OnFirstFrame() {
    const auto renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    Log::Info("{} (SpriteRenderer)", Name());
    const Vector3 position = GetTransform()->Position();
    // A sprite 2 units high at a scale of 1.5 has its lower edge 2 / 2 * 1.5 = 1.5 below its
    // position.
    const float halfHeight = renderer->Size().y / 2 * GetTransform()->LocalScale().y;
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(position, GMExtension::AddXY(position, 0, -halfHeight)));
}
