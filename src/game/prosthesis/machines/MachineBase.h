// What the machines of the workshop share: they are worked by the player's probe, explain themselves on the first
// visit, and leave nothing running when their room goes.
#pragma once

#include "game/roles/IColliderListen.h"

class MachineBase : public Component, public IColliderListen {
public:
    Ref<SceneObject> ColliderCatch(const Payload&) override { return {}; }
    void ColliderDamage(float) override {}

protected:
    void OnDestroy() override;

    // The area that a contact names; none unless both of its items are transforms.
    static Ref<Transform> AreaOf(const Payload& contact);

    // These do nothing once the player has been through a machine room.
    void ShowFirstVisitTip(const char* textKey, Vector2 offset) const;
    static void HideFirstVisitTip();
};
