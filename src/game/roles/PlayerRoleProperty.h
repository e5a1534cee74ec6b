// The player's numbers. Every change of heart is announced with "SetPlayerLife".
#pragma once

#include "game/roles/RoleProperty.h"

class PlayerRoleProperty : public RoleProperty {
public:
    PlayerRoleProperty() { rollJump = true; }
    static void Describe(Fields<PlayerRoleProperty>& fields);

    void SetHeart(float value) override;
    Ref<Material> RenderMat() const override;

    // Sends "SetPlayerLife" [role id, heart, maximum].
    void AnnounceHeart() const;
};
