/*
 * Plays the arrival effect in two stages: the circle's clip runs first, and its finish callback
 * starts beam and flash together through Strike. PlayAnima also fades the circle and hands the
 * object back to its pool, which StartAppear leaves out.
 */
#include "game/levels/EnemyAppearAnima.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(EnemyAppearAnima);

namespace {

constexpr int bornFrame = 1;
constexpr float circleFadeSeconds = 1;

}  // namespace

void EnemyAppearAnima::Describe(Fields<EnemyAppearAnima>& fields) {
    fields.Add("circle", &EnemyAppearAnima::circle)
        .Add("line", &EnemyAppearAnima::line)
        .Add("flash", &EnemyAppearAnima::flash);
}

void EnemyAppearAnima::PlayAnima(Vector3 pos, std::function<void()> bornCall) {
    GetTransform()->SetPosition(Util::SetPosZ(pos, ConstDefine::floorEffectZValue));
    const Ref<SpriteRenderer> ring = circle->GetComponent<SpriteRenderer>();
    // An earlier use of the pooled object left the ring faded to nothing.
    ring->SetColor(Color::White());

    circle->PlayFrameAnimaByTypeOnce("light", [this, ring, bornCall = std::move(bornCall)] {
        Strike(bornCall);
        // The fade starts along with the beam, and its one second decides when the object is
        // pooled.
        ring->TweenFade(0, circleFadeSeconds).OnComplete([this] { ObjPool::Enqueue(templatePath, GetSceneObject()); });
    });
}

void EnemyAppearAnima::StartAppear() {
    circle->PlayFrameAnimaByTypeOnce("light", [this] { Strike({}); });
}

void EnemyAppearAnima::Strike(std::function<void()> bornCall) {
    line->PlayFrameInCallAnimaByType("line", bornFrame, std::move(bornCall), [this] { line->ClearSpriteRender(); });
    flash->PlayFrameAnimaByTypeOnce("flash", [this] { flash->ClearSpriteRender(); });
}
