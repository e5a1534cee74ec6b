// The victory: it fades in on "GameAllOver", after the boss has fallen, and a few seconds later takes the player back
// to the title.
#pragma once

#include "engine/ui/UiGroup.h"
#include "game/ui/base/UIBase.h"

class UIGameAllOver : public UIBase {
public:
    static void Describe(Fields<UIGameAllOver>& fields);

    static constexpr float fadeSeconds = 1, showSeconds = 5, loadDelay = 2;  // Unscaled.

    void Open(const Boxed& param = {}) override;
    void Close() override;

private:
    void OnFirstFrame() override;

    void OnAllOver();
    void BackToTitle();

    Ref<UiGroup> mainGroup;
};
