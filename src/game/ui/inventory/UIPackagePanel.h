// Shows a package's guns and carried items in prepared slots, from which an item can be dragged to a UIRolePanel.
// It fills itself whenever it is enabled. No view uses this pair; the role panel is UIRoleInfo.
#pragma once

#include "engine/scene/Transform.h"

class RolePackage;
class Sprite;

class UIPackagePanel : public Component {
public:
    static void Describe(Fields<UIPackagePanel>& fields);

    void Init(Ref<RolePackage> package) { playerRolePackage = package; }

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    void MakeDraggable(Ref<Transform> slot, const Sprite* icon);

    Ref<Transform> weaponsTran, prosthesisTran;
    Ref<Transform> selectItem;  // The picture that follows a drag.

    Ref<RolePackage> playerRolePackage;
    Ref<Transform> selItem;  // The picture in the dragged item's slot, hidden meanwhile.
};
