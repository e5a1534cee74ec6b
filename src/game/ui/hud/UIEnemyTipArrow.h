// A pooled arrow that points from the edge of the screen at one enemy, while that is out of view.
#pragma once

#include "engine/ui/RectNode.h"

class Payload;

class UIEnemyTipArrow : public Component {
public:
    static constexpr const char* templatePath = "prefabs/ui/UIEnemyTipArrow";

    void SetTarget(Ref<Transform> t) { target = t; }
    // Places the arrow for where its enemy and the camera are now.
    void Show();
    void Recycle();

private:
    void OnCreate() override;
    void OnFrame() override { Show(); }

    void OnRoleDie(const Payload& msg);
    void OnRoleAppear(const Payload& msg);
    void OnRoleDisappear(const Payload& msg);
    bool IsAboutTarget(const Payload& msg) const;

    Ref<Transform> target;
    Ref<RectNode> arrow;  // The first child. Unturned, it points left.
};
