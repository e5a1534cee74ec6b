/*
 * Holds the parts of a role's state that need more than a plain getter or setter: whole hearts,
 * spare lives, the body's sprite and counted god mode. Changes go through the virtual setters, so
 * a subclass that overrides them sees these changes too.
 */
#include "game/roles/RoleProperty.h"

#include <limits>

#include "engine/render/SpriteRenderer.h"

REGISTER_COMPONENT(RoleProperty);

void RoleProperty::Describe(Fields<RoleProperty>& fields) {
    fields.Add("roleName", &RoleProperty::roleName)
        .Add("roleType", &RoleProperty::roleType)
        .Add("skinType", &RoleProperty::skinType)
        .Add("roleCenterTarget", &RoleProperty::roleCenterTarget)
        .Add("heartNum", &RoleProperty::heartNum)
        .Add("heartNumMax", &RoleProperty::heartNumMax)
        .Add("moveSpeed", &RoleProperty::moveSpeed)
        .Add("friction", &RoleProperty::friction)
        .Add("bruisingRevertHeartPercent", &RoleProperty::bruisingRevertHeartPercent)
        .Add("hurtDeltaNum", &RoleProperty::hurtDeltaNum)
        .Add("shieldNum", &RoleProperty::shieldNum)
        .Add("reboundBullet", &RoleProperty::reboundBullet)
        .Add("hurtGodMode", &RoleProperty::hurtGodMode)
        .Add("hurtGodTime", &RoleProperty::hurtGodTime)
        .Add("gameLife", &RoleProperty::gameLife)
        .Add("createSheildPercent", &RoleProperty::createSheildPercent)
        .Add("powerType", &RoleProperty::powerType)
        .Add("visible", &RoleProperty::visible)
        .Add("boomShield", &RoleProperty::boomShield)
        .Add("moveSpeedRate", &RoleProperty::moveSpeedRate)
        .Add("unScaleTime", &RoleProperty::unScaleTime)
        .Add("barrierBox", &RoleProperty::barrierBox);
}

int RoleProperty::HeartInt() const {
    // Casting a float of 2^31 or more to int is undefined, so such values give the largest int
    // instead; 2.9 gives 2.
    return heartNum < mostHearts ? static_cast<int>(heartNum) : std::numeric_limits<int>::max();
}

bool RoleProperty::SpendSpareLife() {
    // With 3 lives the role goes on with 2 and one heart; with 1 it returns false and changes
    // nothing.
    if (gameLife <= 1) return false;
    SetGameLife(gameLife - 1);
    SetHeart(1);
    return true;
}

Ref<Material> RoleProperty::RenderMat() const {
    return {};
}

Ref<SpriteRenderer> RoleProperty::BodySprite() const {
    // The look-up runs on every call, and a missing child or sprite gives null.
    const Ref<Transform> body = GetTransform()->Find("renderer");
    return body ? body->GetComponent<SpriteRenderer>() : nullptr;
}

Ref<Material> RoleProperty::BodyMaterial() const {
    const Ref<SpriteRenderer> sprite = BodySprite();
    return sprite ? sprite->GetMaterial() : nullptr;
}

void RoleProperty::HoldGodMode() {
    // Only the first hold saves the old value. If the mode was off and two holds overlap, the
    // first release leaves it on and the second turns it off.
    if (godModeHolds++ == 0) godModeBeforeHolds = GodMode();
    SetGodMode(true);
}

void RoleProperty::ReleaseGodMode() {
    // A release without a hold is ignored, so the count cannot go below zero.
    if (godModeHolds == 0) return;
    if (--godModeHolds == 0) SetGodMode(godModeBeforeHolds);
}
