/*
 * Shows a burst by scaling a ring up and fading it within the same time, then hiding it. One ring
 * is reused: Bloom cancels what is left of the last run before it starts Swell again.
 */
#include "game/prosthesis/guards/BloomRing.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(BloomRing);

void BloomRing::Describe(Fields<BloomRing>& fields) {
    fields.Add("endScale", &BloomRing::endScale).Add("seconds", &BloomRing::seconds).Add("sprite", &BloomRing::sprite);
}

Ref<BloomRing> BloomRing::Make(Ref<SceneObject> original) {
    if (!original) return {};
    const auto ring = original->Clone()->GetComponent<BloomRing>();
    if (ring) ring->SetActive(false);
    return ring;
}

void BloomRing::Bloom(Vector3 center) {
    Tweens::KillTarget(GetTransform());
    // A routine left over from the last bloom could hide the ring in the middle of the new one.
    StopRoutine(swelling);
    GetTransform()->SetPosition(center);
    GetTransform()->SetLocalScale(Vector3(1));
    GetSceneObject()->SetActive(true);
    swelling = StartRoutine(Swell());
}

Routine BloomRing::Swell() {
    const Tween swell = Tweens::Scale(GetTransform(), Vector3(endScale), seconds);
    if (sprite) {
        // The last bloom may have left the sprite faded, so the alpha starts again at 1.
        const Color start = sprite->GetColor().WithAlpha(1);
        sprite->SetColor(start);
        // Alpha falls with the square of the time share: 0.75 halfway, 0.19 at nine tenths.
        Tweens::Run(seconds, [this, start](float share) {
            // Bright for most of its swell, so that its edge is seen where it clears.
            sprite->SetColor(start.WithAlpha(1 - share * share));
        }).SetTarget(GetTransform());
    }
    co_await TweenEnd(swell);
    GetSceneObject()->SetActive(false);
}
