/*
 * Effects are placed as they leave the pool and taken off their parent before they go back. A
 * failed lookup ends each call early.
 */
#include "game/bullet/PooledEffects.h"

#include "game/core/Core.h"

namespace {

void Place(SceneObject& effect, Vector3 position, float rotation) {
    effect.GetTransform()->SetPosition(position);
    effect.GetTransform()->SetRotation(rotation);
}

}  // namespace

Ref<SceneObject> PooledEffects::Show(std::string_view path, Vector3 position, float rotation) {
    const Ref<SceneObject> effect = ObjPool::Dequeue(path);
    if (!effect) return {};
    // Placed before it is activated, so it never shows at its last place.
    Place(*effect, position, rotation);
    effect->SetActive(true);
    return effect;
}

void PooledEffects::PlayOnce(std::string_view path, std::string_view type, Vector3 position, float rotation) {
    if (const auto effect = Util::RecycleObjCreateByAnimaOnce(path, type)) Place(*effect, position, rotation);
}

void PooledEffects::Return(std::string_view path, Ref<SceneObject> effect) {
    if (!effect) return;
    // Detached first, or the pooled effect would stay tied to its former parent.
    effect->GetTransform()->SetParent(nullptr, Keep::Local);
    ObjPool::Enqueue(path, effect);
}
