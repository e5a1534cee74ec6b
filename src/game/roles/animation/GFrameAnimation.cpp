/*
 * Gives FrameAnimation its output on a SpriteRenderer: sprite, horizontal flip and alpha.
 */
#include "game/roles/animation/GFrameAnimation.h"

REGISTER_COMPONENT(GFrameAnimation);

void GFrameAnimation::Describe(Fields<GFrameAnimation>& fields) {
    fields.Inherit<FrameAnimation>().Add("spriteRenderer", &GFrameAnimation::spriteRenderer);
}

void GFrameAnimation::Init() {
    // A renderer set by the template wins over the one on renderTrans. If neither is there, the
    // setters below do nothing.
    if (!spriteRenderer && renderTrans) spriteRenderer = renderTrans->GetComponent<SpriteRenderer>();
}

void GFrameAnimation::FadeSprite(float alpha) {
    if (spriteRenderer) spriteRenderer->SetColor(spriteRenderer->GetColor().WithAlpha(alpha));
}

void GFrameAnimation::SetRenderSprite(const Sprite* sprite) {
    if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

void GFrameAnimation::SetRenderFlip(Vector3 scale) {
    if (spriteRenderer) spriteRenderer->SetFlipX(scale.x == -1);
}
