// A table that offers the gun on it to the player's probe, until somebody has held that gun.
#pragma once

#include "engine/scene/Component.h"

class GWeaponBase;
class RoleInteractionMsgTool;

class GGunTable : public Component {
public:
    static void Describe(Fields<GGunTable>& fields);

private:
    void OnFirstFrame() override;
    bool IsOffering() const;
    void ShowTip();
    Ref<SceneObject> HandOver();

    Ref<RoleInteractionMsgTool> interaction;
    Ref<GWeaponBase> gunTarget;
};
