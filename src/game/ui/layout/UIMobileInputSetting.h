// The layout editor: a stand-in for each on-screen control, to be dragged into place, a floating panel that sizes and
// fades the chosen one and hides or shows the dash and reload buttons, and save, reset and quit. It edits the layout
// in memory; saving stores it and has the live controls take it up.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"
#include "game/ui/layout/UIMobileInputSettingItem.h"

class UIMobileInputSetting : public UIBase {
public:
    static void Describe(Fields<UIMobileInputSetting>& fields);

    static constexpr float lockSeconds = 1;  // Unscaled, so that it also ends over the pause view.
    static constexpr float glideSeconds = 0.12f;
    static constexpr int step = 10;  // Per cent, of scale and of opacity.

    // It stays open wherever the player goes, until it is quit.
    void SceneEnter(UserViewSite) override {}

    // Shows or hides the dash and reload stand-ins as the layout says.
    void ViewInit();
    // Chooses the aiming stick.
    void FindTarget();
    // Shows the chosen control's size and opacity.
    void UpdateMobileView(const std::string& key);

private:
    void OnFirstFrame() override;

    void OnItemSelected(const Payload& msg);
    void Select(Ref<UIMobileInputSettingItem> item);
    void ChangeNumber(const char* field, int delta);
    void ToggleButton(const char* key, const char* tip);
    void ShowButtonRow(Ref<Transform> row, Ref<UIMobileInputSettingItem> item, const char* key);
    void Save();
    void Reset();
    void Quit();
    void Tip(const std::string& textKey, float seconds);
    void LockBriefly();

    void OnPanelDown(const PointerEvent& event);
    void OnPanelDrag(const PointerEvent& event);
    void OnPanelUp();

    Ref<RectNode> editView;
    Ref<Image> editViewImg;
    Ref<UIEventListenItem> volumeBtnAdd, volumeBtnMin, alphaBtnAdd, alphaBtnMin;
    Ref<Label> volumeText, alphaText;
    Ref<UIEventListenItem> saveBtn, resetBtn, quitBtn;
    Ref<Transform> jumpBtn, reloadBtn;  // Rows with a "box" to tap and its mark "box/arrow".
    Ref<UIMobileInputSettingItem> jumpItem, reloadItem;

    Vector2 uiScreenSize{};
    Vector2 startPos{};  // From the finger to the panel, while it is dragged.
    Ref<UIMobileInputSettingItem> target;
    bool touchEnable = true;  // The save and reset buttons are not locked.
};
