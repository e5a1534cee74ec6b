// Shows a frame animation in the UI image of `renderTrans`.
#pragma once

#include "engine/ui/Image.h"
#include "game/roles/animation/FrameAnimation.h"

class GImageAnimation : public FrameAnimation {
public:
    static void Describe(Fields<GImageAnimation>& fields);

    void FadeSprite(float alpha) override;

private:
    void Init() override;
    void NormalPlay() override;
    void SetRenderSprite(const Sprite* sprite) override;
    void SetRenderFlip(Vector3 scale) override;

    Ref<Image> image;
    bool ignoreEditor = false;  // A loop runs in unscaled time, whatever `unScaleTime` says.
};
