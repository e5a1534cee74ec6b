// The curtain over a change of scene, raised and lowered by "LoadingControl" [bool]. It is the view's first child.
#pragma once

#include "game/ui/base/UIBase.h"

class UILoading : public UIBase {
private:
    void OnFirstFrame() override;

    void OnLoadingControl(const Payload& msg);

    Ref<Transform> mainPanel;
};
