#include "game/ui/base/UIRootViewCtr.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(UIRootViewCtr);

void UIRootViewCtr::Describe(Fields<UIRootViewCtr>& fields) {
    fields.Add("mainNode", &UIRootViewCtr::mainNode);
}

void UIRootViewCtr::OnFirstFrame() {
    const auto toggle = [this](const Payload& msg) {
        if (const auto active = msg[0].As<bool>()) SetActive(*active);
    };
    MessageCenter::RegisterResquest("RootViewCtr", {this, toggle});
}
