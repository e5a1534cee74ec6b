/*
 * Poses a gun's picture for an aim point. The angle from this object to the point drives two
 * separate results: RecieveTargetV3 writes the rotation, flip and x/y shift of the turning part,
 * and AutoGunFrontOrBehind writes its z. RecieveTargetV3 carries the current z over, so aiming
 * does not undo the depth. OnCreate has to find the parts first, and a part that is absent is
 * skipped.
 */
#include "game/weapon/GGunController.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(GGunController);

namespace {

constexpr int aimStepDegrees = 5;
constexpr float depthFromHolder = 0.00001f;

}  // namespace

void GGunController::Describe(Fields<GGunController>& fields) {
    fields.Add("gunTrans", &GGunController::gunTrans)
        .Add("leftHand", &GGunController::leftHand)
        .Add("rightHand", &GGunController::rightHand);
}

void GGunController::OnCreate() {
    Transform& transform = *GetTransform();
    const auto findHand = [&](std::string_view name) {
        const Ref<Transform> hand = transform.Find(name);
        return hand ? hand->GetComponent<SpriteRenderer>() : nullptr;
    };
    // Children fill in only the references that are still empty. A missing child or renderer
    // leaves that hand null.
    if (!gunTrans) gunTrans = transform.Find("gun");
    if (!leftHand) leftHand = findHand("leftHand");
    if (!rightHand) rightHand = findHand("rightHand");
    if (const Ref<Transform> offset = transform.Find("gunCenterOffset")) {
        gunOffset = offset->LocalPosition();
        gunOffsetLeft = gunOffset * Vector3(-1, 1, 1);
    }
}

void GGunController::SetInHand(bool value) {
    isInHand = value;
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(!value);
}

void GGunController::SetHandSprite(const Sprite* sprite) {
    // A null sprite returns before ShowHands, so hidden hands stay hidden.
    if (!sprite) return;
    for (const Ref<SpriteRenderer> hand : {leftHand, rightHand}) {
        if (hand) hand->SetSprite(sprite);
    }
    ShowHands();
}

void GGunController::SetHandsActive(bool active) {
    for (const Ref<SpriteRenderer> hand : {leftHand, rightHand}) {
        if (hand) hand->SetActive(active);
    }
}

void GGunController::RecRoleFrontOrBehind(bool front) {
    if (!gunTrans) return;
    gunTrans->SetLocalPosition(Util::SetPosZ(gunTrans->LocalPosition(), front ? -depthFromHolder : depthFromHolder));
}

void GGunController::AutoGunFrontOrBehind(Vector3 pos) {
    const float angle = AngleTo(pos);
    // At 90 the gun gets z +0.00001, at -90 it gets -0.00001.
    RecRoleFrontOrBehind(angle <= 0 || angle >= 180);
}

void GGunController::RecieveTargetV3(Vector3 pos) {
    if (!gunTrans) return;
    const float angle = AngleTo(pos);
    const bool aimsLeft = angle < -90 || angle >= 90;
    // The cast and the integer division both cut towards zero: 47.9 gives 45, and -47.9 gives -45.
    gunTrans->SetLocalRotation(static_cast<float>(static_cast<int>(angle) / aimStepDegrees * aimStepDegrees));
    // Past the vertical, rotation alone would show the picture upside down, so its y is mirrored.
    gunTrans->SetLocalScale({1, aimsLeft ? -1 : 1, 1});
    if (angle > -180) gunTrans->SetLocalPosition({OffsetAt(angle), gunTrans->LocalPosition().z});
}

float GGunController::AngleTo(Vector3 pos) const {
    return Util::GetAngleByPos(pos, GetTransform()->Position());
}

// None when level, and all of it when upright.
Vector2 GGunController::OffsetAt(float angle) const {
    // An angle of 0 gives 0, 45 gives 0.5, 90 gives 1 and 135 gives 0.5 again.
    const float steepness = 1 - std::abs(std::abs(angle) - 90) / 90;
    return Vector2(angle > -90 && angle <= 90 ? gunOffset : gunOffsetLeft) * steepness;
}
