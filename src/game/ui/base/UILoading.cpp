#include "game/ui/base/UILoading.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(UILoading);

void UILoading::OnFirstFrame() {
    mainPanel = GetTransform()->Child(0);
    GTransformExtensions::RegisterMsg(this, "LoadingControl", &UILoading::OnLoadingControl);
}

void UILoading::OnLoadingControl(const Payload& msg) {
    const bool raise = Util::ObjConvertObj<bool>(msg, 0);
    if (!raise || ActiveInHierarchy()) GObjectExtensions::SetSelfActive(mainPanel, raise);
}
