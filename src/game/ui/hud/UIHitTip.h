// Holds the edge arrows. It is open in the tutorial and beyond the first room, and empties at the global reset.
#pragma once

#include "game/ui/base/UIBase.h"

class UIHitTip : public UIBase {
public:
    void SceneEnter(UserViewSite viewSite) override;

private:
    void OnCreate() override;

    void RecycleArrows();
};
