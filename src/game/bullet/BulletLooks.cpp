// BulletBase: its main sprite and its glow.
#include "engine/Scripting.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/BulletBase.h"

namespace {

// An empty node gives an empty sprite, so lookups can be chained without testing whether the child
// exists.
Ref<SpriteRenderer> SpriteOf(Ref<Transform> node) {
    return node ? node->GetComponent<SpriteRenderer>() : nullptr;
}

void SetAlpha(Ref<SpriteRenderer> sprite, float alpha) {
    if (sprite) sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
}

}  // namespace

// References that are already filled are kept, so repeated calls are cheap. The light's own colour
// is read just once, when its sprite is first found; reading it later could pick up a faded
// colour. The main sprite's picture is taken again at each call, and ResetLooks puts back whatever
// was showing then.
void BulletBase::FindSprites() {
    if (const Ref<Transform> visualRoot = GetTransform()->Child(0)) {
        if (!render) render = SpriteOf(visualRoot->Child(1));
        if (!posTrans) posTrans = visualRoot->Find("pos");
        if (!lightRender && (lightRender = SpriteOf(visualRoot->Find("light")))) {
            lightOriColor = lightRender->GetColor();
        }
    }
    if (render) freshSprite = render->GetSprite();
}

void BulletBase::ResetLooks() {
    GetTransform()->SetLocalScale(Vector3(1));
    GetTransform()->SetLocalRotation(0);
    SetBulletScale(Vector3(1));
    SetLightRenderAlpha(1);
    if (!render) return;
    render->SetSprite(freshSprite);
    render->GetTransform()->SetLocalRotation(0);
    SetRenderScale(Vector3(1));
    ChangeBulletRenderColor(Color::White());
    SetPlayerBullet();
}

void BulletBase::SetBulletScale(Vector3 value) {
    if (const Ref<Transform> visualRoot = GetTransform()->Child(0)) visualRoot->SetLocalScale(value);
}

void BulletBase::SetRenderScale(Vector3 scale) {
    if (render) render->GetTransform()->SetLocalScale(scale);
}

void BulletBase::ChangeBulletRenderColor(Color color) {
    if (render) render->SetColor(color);
}

void BulletBase::SetRenderAlpha(float value) {
    SetAlpha(render, value);
}

void BulletBase::SetLightRenderAlpha(float value) {
    SetAlpha(lightRender, value);
}

// Goes back to the light's own colour with zero alpha, whereas SetLightRenderAlpha(0) would keep
// whatever tint the light has now.
void BulletBase::CloseLight() {
    if (lightRender) lightRender->SetColor(lightOriColor.WithAlpha(0));
}

void BulletBase::BrightLightAnima(float seconds) {
    if (!lightRender) return;
    // The tween starts from the present colour, so the light is put out first to make it rise from
    // nothing.
    CloseLight();
    lightRender->TweenColor(lightOriColor, seconds).SetTarget(GetTransform());
}

// Needs both sprites and does nothing with just one. Unlike BrightLightAnima it doesn't hide them
// first: each fades from its present alpha to 1.
void BulletBase::BrightBulletAnima(float seconds, float delay) {
    if (!render || !lightRender) return;
    for (const Ref<SpriteRenderer> sprite : {render, lightRender}) {
        sprite->TweenFade(1, seconds).SetDelay(delay).SetTarget(GetTransform());
    }
}

void BulletBase::RenderRotateByDir(Vector3 dir) {
    RenderRotateByEuler({0, 0, AngleOf(Vector2(dir))});
}

void BulletBase::RenderRotateByEuler(Vector3 euler) {
    if (render) render->GetTransform()->SetRotation(euler.z);
}

// The caller must have checked `render`. The result is empty unless the picture hangs exactly two
// levels below the bullet, because the turns of other parents would go unnoticed.
std::optional<BulletBase::PictureTurn> BulletBase::PictureTurnNow() const {
    const Transform& picture = *render->GetTransform();
    const Transform& bullet = *GetTransform();
    const Ref<Transform> body = picture.Parent();
    if (!body || body->Parent() != &bullet) return {};
    // A flip on one axis mirrors, and flips on both cancel out: scale (-1, 1) gives -1 and counts,
    // (-1, -1) gives 1 and does not.
    const auto mirrored = [](Vector3 scale) { return scale.x * scale.y < 0; };
    return PictureTurn{bullet.Rotation(), body->LocalRotation(), picture.LocalRotation(), mirrored(bullet.Scale()),
                       mirrored(bullet.Scale() * body->LocalScale())};
}

void BulletBase::KeepRenderUpright() {
    if (!render) return;
    // Skips the work while no turn or mirroring has changed since the last call. An empty reading
    // never counts as unchanged, so such a picture is set upright at every call.
    if (const auto now = PictureTurnNow(); now && now == uprightAt) return;
    RenderRotateByEuler({});
    // Read again after the turn, since the picture's local rotation is part of the comparison and
    // has just been changed.
    uprightAt = PictureTurnNow();
}

void BulletBase::SetEnemyBullet() {
    if (render) render->GetMaterial()->EnableKeyword("CHANGECOLOR_ON");
}

void BulletBase::SetPlayerBullet() {
    if (render) render->GetMaterial()->DisableKeyword("CHANGECOLOR_ON");
}
