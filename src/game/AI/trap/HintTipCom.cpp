/*
 * Fades a warning's sprites in while one of them grows, and can blink them. The growing size lives
 * in a field that the tween writes and each update copies to the sprite.
 */
#include "game/AI/trap/HintTipCom.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(HintTipCom);

namespace {

constexpr float fadeInSeconds = 0.1f;
constexpr float blinkLegSeconds = 0.6f;
// Out, in, out, in: two blinks in 2.4 s, ending at the alpha they began with.
constexpr int blinkLegs = 4;

}  // namespace

void HintTipCom::Describe(Fields<HintTipCom>& fields) {
    fields.Add("target", &HintTipCom::target)
        .Add("originalSize", &HintTipCom::originalSize)
        .Add("targetSize", &HintTipCom::targetSize)
        .Add("animaTime", &HintTipCom::animaTime);
}

void HintTipCom::OnEnable() {
    GetTransform()->SetPosition(Util::SetPosZ(GetTransform()->Position(), ConstDefine::hintZTier));
}

void HintTipCom::AnimaSize(Vector2 startSize, Vector2 endSize, float time) {
    for (const Ref<SpriteRenderer> sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        if (sprite->Name() == "danger") continue;
        // A fade that is still running would pass its half-way alpha off as the sprite's own.
        Tweens::CompleteTarget(sprite, Callbacks::Skip);
        // Read before the alpha is cleared, as the fade has to end at the sprite's own alpha: one
        // of 0.5 goes from 0 back to 0.5.
        const Color color = sprite->GetColor();
        sprite->SetEnabled(true);
        sprite->SetColor(color.WithAlpha(0));
        sprite->TweenFade(color.a, fadeInSeconds);
    }

    // Without a target the sprites still fade in, and nothing grows.
    if (!target) return;
    renderSize = startSize;
    target->SetSize(renderSize);
    Tweens::Field(this, renderSize, endSize, time).SetEase(Ease::Linear).BindTo(target).OnUpdate([this] {
        target->SetSize(renderSize);
    });
}

void HintTipCom::AnimaBlink(int) {
    for (const Ref<SpriteRenderer> sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->TweenFade(0, blinkLegSeconds).SetLoops(blinkLegs, LoopStyle::Yoyo);
    }
}
