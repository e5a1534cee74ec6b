/*
 * Gives FrameAnimation its output on a UI Image, and can run its loops in unscaled time.
 */
#include "game/roles/animation/GImageAnimation.h"

REGISTER_COMPONENT(GImageAnimation);

void GImageAnimation::Describe(Fields<GImageAnimation>& fields) {
    fields.Inherit<FrameAnimation>()
        .Add("image", &GImageAnimation::image)
        .Add("ignoreEditor", &GImageAnimation::ignoreEditor);
}

void GImageAnimation::Init() {
    if (!image && renderTrans) image = renderTrans->GetComponent<Image>();
}

void GImageAnimation::NormalPlay() {
    if (ignoreEditor) {
        // Skips the base method, and with it the base's own choice of clock.
        Loop(Clock::UnscaledDelta());
    } else {
        FrameAnimation::NormalPlay();
    }
}

void GImageAnimation::FadeSprite(float alpha) {
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void GImageAnimation::SetRenderSprite(const Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void GImageAnimation::SetRenderFlip(Vector3 scale) {
    // The transform takes the whole scale, size as well as mirroring, and needs renderTrans even
    // if the image was set directly.
    if (renderTrans) renderTrans->SetLocalScale(scale);
}
