/*
 * Switches the curtain by message, from the first frame on.
 */
#include "game/ui/base/UILoading.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(UILoading);

void UILoading::OnFirstFrame() {
    mainPanel = GetTransform()->Child(0);
    GTransformExtensions::RegisterMsg(this, Msg::LoadingControl, &UILoading::OnLoadingControl);
}

void UILoading::OnLoadingControl(const Payload& msg) {
    const bool raise = Msg::LoadingControl.Get<0>(msg);
    // Lowering always goes through, but raising needs the view to be active in the hierarchy.
    if (!raise || ActiveInHierarchy()) GObjectExtensions::SetSelfActive(mainPanel, raise);
}
