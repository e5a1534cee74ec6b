// The pair of sticks. It closes at the title, in a doorway, at the end of a run and behind a full-screen view.
#pragma once

#include "game/ui/base/UIBase.h"
#include "game/ui/controls/UIVirtualJoyItem.h"

class UIVirtualJoy : public UIBase {
public:
    static void Describe(Fields<UIVirtualJoy>& fields);

    void SceneEnter(UserViewSite viewSite) override { Show(viewSite != UserViewSite::LOBBY); }

private:
    void OnFirstFrame() override;

    void OnRunEnd();
    void OnFullScreenView(const Payload& msg);
    void Show(bool shown) { shown ? Open() : Close(); }

    std::vector<Ref<UIVirtualJoyItem>> joyItems;
};
