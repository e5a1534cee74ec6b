// The buttons over the level: pause, role panel, jump, pick and reload. It is open everywhere but at the title.
#pragma once

#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

struct ControlLayout;

class UITouchUI : public UIBase {
public:
    static void Describe(Fields<UITouchUI>& fields);

    // Applies the control layout to the jump and reload buttons.
    void UpdateView() override;
    void SceneEnter(UserViewSite viewSite) override;

private:
    void OnFirstFrame() override;

    void OnAreaTrigger(const Payload& msg);
    void OnTouchEnable(const Payload& msg);
    static void SetBtnView(const ControlLayout& layout, UIEventListenItem& button);

    Ref<UIEventListenItem> settingBtn, roleIntoBtn, jumpBtn, pickBtn, reloadBtn;
};
