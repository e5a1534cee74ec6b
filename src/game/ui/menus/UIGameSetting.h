// The pause view: continue, settings, a new run of the floor and back to the title. Opening it pauses the game and
// hides the sticks; its own scene changes close it through the view site that the next scene announces.
#pragma once

#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

class UIGameSetting : public UIBase {
public:
    static void Describe(Fields<UIGameSetting>& fields);

    static constexpr float loadDelay = 2;  // Unscaled seconds behind the raised curtain.

    // The parameter is the view site: the first room offers no new run of the floor.
    void Open(const Boxed& param = {}) override;
    void Close() override;

    // Lights a button up while the pointer is over it.
    void BtnViewCtr(Ref<Transform> btn, bool value);
    // The panel holds as many buttons as it shows, with the same margin below them.
    void FitPanelToButtons();

private:
    void OnCreate() override;

    void Continue();
    void Settings();
    void ChangeScene(const char* scene);

    Ref<Transform> btnsTrans;
    Ref<UIEventListenItem> continueBtn, settingBtn, goBackToLandBtn, goBackToLobbyBtn;
};
