/*
 * Lays a sprite across the gap between two transforms, once when it is enabled and again each
 * frame, so that it follows both ends. SetHeadAndEndTrans gives the ends and Reset drops them;
 * while either is null the beam keeps its last pose.
 */
#include "game/bullet/kinds/BulletLine4.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(BulletLine4);

namespace {

constexpr float endGap = 0.05f;
constexpr float lengthStepsPerUnit = 100;

}  // namespace

void BulletLine4::Describe(Fields<BulletLine4>& fields) {
    fields.Inherit<BulletBase>()
        .Add("headTransform", &BulletLine4::headTransform)
        .Add("endTransform", &BulletLine4::endTransform);
}

void BulletLine4::SetHeadAndEndTrans(Ref<Transform> head, Ref<Transform> end) {
    headTransform = head;
    endTransform = end;
}

void BulletLine4::SetLinePosAndAngle() {
    if (!headTransform || !endTransform) return;
    const Vector3 head = headTransform->Position();
    const Vector3 end = endTransform->Position();
    // Starts 0.05 from the head; the length below loses that gap at both ends, so ends 2 apart
    // give 1.9.
    GetTransform()->SetPosition(head + endGap * Normalized(end - head));
    GetTransform()->SetRotation(Util::GetAngleByPos(end, head));

    const float length = Util::DistanceReal(head, end) - 2 * endGap;
    // Cut to hundredths, not rounded: 1.237 becomes 1.23. The height stays.
    if (render) render->SetSize({std::trunc(length * lengthStepsPerUnit) / lengthStepsPerUnit, render->Size().y});
}

void BulletLine4::DisappearAnimation() {
    const auto animation = GetComponent<GFrameAnimaController>();
    if (!animation) return;
    animation->PlayFrameAnimaByTypeOnce("disappear", [this] { ReturnToPool(); });
}

void BulletLine4::Reset() {
    const auto animation = GetComponent<GFrameAnimaController>();
    // Left running, the clip would reach its callback in the next flight and return that beam to
    // the pool.
    if (animation && animation->IsPlaying() && animation->PlayingType() == "disappear") animation->Pause();
    SetHeadAndEndTrans(nullptr, nullptr);
    BulletBase::Reset();
}
