/*
 * Looks up the text for `key` and puts it on the label, if there is one.
 */
#include "game/ui/base/UIinternationalLan.h"

#include "engine/ui/Label.h"
#include "game/core/data/GAssetMgr.h"

REGISTER_COMPONENT(UIinternationalLan);

void UIinternationalLan::Describe(Fields<UIinternationalLan>& fields) {
    fields.Add("key", &UIinternationalLan::key, Names::Text);
}

// Runs by itself only on the first frame; call it again after changing `key`.
void UIinternationalLan::UpdateText() {
    if (const auto label = GetComponent<Label>()) label->SetText(GAssetMgr::GetIntStr(key));
}
