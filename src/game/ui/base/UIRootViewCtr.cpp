/*
 * Starts listening on the first frame and then follows the flag in each message.
 */
#include "game/ui/base/UIRootViewCtr.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(UIRootViewCtr);

void UIRootViewCtr::Describe(Fields<UIRootViewCtr>& fields) {
    fields.Add("mainNode", &UIRootViewCtr::mainNode);
}

void UIRootViewCtr::OnFirstFrame() {
    const auto toggle = [this](const Payload& msg) {
        // A message that holds no bool leaves the object as it is.
        if (Msg::RootViewCtr.Holds<0>(msg)) SetActive(Msg::RootViewCtr.Get<0>(msg));
    };
    MessageCenter::RegisterResquest(Msg::RootViewCtr, {this, toggle});
}
