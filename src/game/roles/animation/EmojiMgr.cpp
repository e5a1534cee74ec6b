/*
 * Takes a bubble from the pool, hangs it on the role and plays its clip; the bubble goes back when
 * a single play finishes or when CloseEmoji finds it by tag among the role's direct children.
 */
#include "game/roles/animation/EmojiMgr.h"

#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"

namespace {

constexpr const char* bubbleTag = "Emoji";

Ref<GFrameAnimaController> TakeBubble(Ref<Transform> parent, Vector3 pos) {
    const Ref<SceneObject> bubble = Util::CreateEntityByPath(ConstDefine::emojiPrefabPath, pos);
    if (!bubble) return {};
    bubble->GetTransform()->SetParent(parent);
    return bubble->GetComponent<GFrameAnimaController>();
}

void PutBack(Ref<Transform> bubble) {
    // Detached first, or CloseEmoji could still find the pooled bubble under the role.
    bubble->SetParent({});
    ObjPool::Enqueue(ConstDefine::emojiPrefabPath, bubble->GetSceneObject());
}

}  // namespace

void EmojiMgr::ShowEmoji(std::string_view type, Ref<Transform> parent, Vector3 pos, AnimaCall callback) {
    const Ref<GFrameAnimaController> bubble = TakeBubble(parent, pos);
    if (!bubble) return;
    bubble->PlayFrameAnimaByTypeOnce(type, [bubble, callback = std::move(callback)] {
        // The bubble is back in the pool before the callback runs, so the callback can show
        // another.
        PutBack(bubble->GetTransform());
        if (callback) callback();
    });
}

void EmojiMgr::ShowEmoji(std::string_view type, Ref<Transform> parent, int loop, AnimaCall callback) {
    const Ref<Transform> place = parent ? parent->Find("emojiPos") : nullptr;
    if (!place) return;
    if (loop != FrameAnimation::endless) return ShowEmoji(type, parent, place->Position(), std::move(callback));
    // The child gives only the position; the parent becomes the bubble's owner, where CloseEmoji
    // looks.
    if (const Ref<GFrameAnimaController> bubble = TakeBubble(parent, place->Position())) {
        bubble->PlayFrameAnimaByType(type);
    }
}

void EmojiMgr::CloseEmoji(Ref<Transform> target) {
    if (!target) return;
    for (int index = target->ChildCount() - 1; index >= 0; --index) {
        if (target->Child(index)->Tag() == bubbleTag) return PutBack(target->Child(index));
    }
}
