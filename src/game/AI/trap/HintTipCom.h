// A warning on the floor, which fades in and grows.
#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

class HintTipCom : public Component {
public:
    static void Describe(Fields<HintTipCom>& fields);

    // Shows every sprite below it but those named "danger", and grows `target`.
    void AnimaSize() { AnimaSize(originalSize, targetSize, animaTime); }
    void AnimaSize(Vector2 startSize, Vector2 endSize, float time);

    // Blinks twice, whatever the count.
    void AnimaBlink(int count);
    void AnimaClose() {}

private:
    void OnEnable() override;

    Ref<SpriteRenderer> target;
    Vector2 originalSize{}, targetSize{};
    float animaTime = 1;

    Vector2 renderSize{};
};
