// Shows a frame animation in the sprite renderer of `renderTrans`.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/roles/animation/FrameAnimation.h"

class GFrameAnimation : public FrameAnimation {
public:
    static void Describe(Fields<GFrameAnimation>& fields);

    void FadeSprite(float alpha) override;

private:
    void Init() override;
    void SetRenderSprite(const Sprite* sprite) override;
    void SetRenderFlip(Vector3 scale) override;

    Ref<SpriteRenderer> spriteRenderer;
};
