// Shows pooled emotion bubbles over roles. A type is one of ConstDefine's EMOJI_ names.
#pragma once

#include "game/roles/animation/FrameAnimation.h"

class EmojiMgr {
public:
    // Plays once at a world position, then calls back.
    static void ShowEmoji(std::string_view type, Ref<Transform> parent, Vector3 pos, AnimaCall callback = {});

    // At the parent's child "emojiPos"; without one, nothing happens. A `loop` of -1 plays until the bubble is closed
    // and never calls back; any other plays once.
    static void ShowEmoji(std::string_view type, Ref<Transform> parent, int loop, AnimaCall callback = {});

    // Closes the target's latest bubble.
    static void CloseEmoji(Ref<Transform> target);
};
