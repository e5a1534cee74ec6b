/*
 * Adds an announcement to the role's heart: SetHeart stores through the base and then sends the
 * result, so listeners hear of each call, even one that changes nothing.
 */
#include "game/roles/PlayerRoleProperty.h"

#include "game/core/hub/MessageCenter.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(PlayerRoleProperty);

void PlayerRoleProperty::Describe(Fields<PlayerRoleProperty>& fields) {
    fields.Inherit<RoleProperty>()
        .Add("enemyDiedRevertHeartPercent", &PlayerRoleProperty::enemyDiedRevertHeartPercent)
        .Add("godMode", &PlayerRoleProperty::godMode)
        .Add("rollJump", &PlayerRoleProperty::rollJump)
        .Add("rollChargeJump", &PlayerRoleProperty::rollChargeJump);
}

void PlayerRoleProperty::SetHeart(float value) {
    // The base goes first, because the message carries the stored heartNum and not the value
    // passed in.
    RoleProperty::SetHeart(value);
    AnnounceHeart();
}

Ref<Material> PlayerRoleProperty::RenderMat() const {
    return BodyMaterial();
}

void PlayerRoleProperty::AnnounceHeart() const {
    Msg::SetPlayerLife.Send(GetTransform()->Id(), heartNum, heartNumMax);
}
