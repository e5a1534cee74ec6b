// Turns, flips and shifts a gun's picture towards the point that its holder aims at, keeps it in front of or behind the
// holder, and switches the gun's collider off while it is held.
#pragma once

#include "engine/scene/Component.h"

class Sprite;
class SpriteRenderer;

class GGunController : public Component {
public:
    static void Describe(Fields<GGunController>& fields);

    bool IsInHand() const { return isInHand; }
    void HandGun() { SetInHand(true); }
    void DropGun() { SetInHand(false); }

    void SetHandSprite(const Sprite* sprite);
    void HideHands() { SetHandsActive(false); }
    void ShowHands() { SetHandsActive(true); }

    void RecRoleFrontOrBehind(bool front);

    // Behind the holder when aiming upward.
    void AutoGunFrontOrBehind(Vector3 pos);

    void RecieveTargetV3(Vector3 pos);

private:
    void OnCreate() override;
    void SetInHand(bool value);
    void SetHandsActive(bool active);
    float AngleTo(Vector3 pos) const;
    Vector2 OffsetAt(float angle) const;

    Ref<Transform> gunTrans;
    Ref<SpriteRenderer> leftHand, rightHand;
    Vector3 gunOffset{}, gunOffsetLeft{};  // Of the turning part when it points straight up or down.
    bool isInHand = false;
};
