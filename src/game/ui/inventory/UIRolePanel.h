// Boxes that take the icons dragged from a UIPackagePanel.
#pragma once

#include "engine/scene/Transform.h"

class Payload;
class PlayerRoleProperty;
class Sprite;

class UIRolePanel : public Component {
public:
    static void Describe(Fields<UIRolePanel>& fields);

    void Init(Ref<PlayerRoleProperty> property) { roleProperty = property; }

private:
    void OnFirstFrame() override;

    void OnPress(const Payload& msg);
    void OnRelease(const Payload& msg);

    Ref<Transform> boxItems;

    const Sprite* selSprite = nullptr;  // The icon that is being dragged.
    Ref<Transform> selItem;             // The box under the pointer.
    Ref<PlayerRoleProperty> roleProperty;
};
