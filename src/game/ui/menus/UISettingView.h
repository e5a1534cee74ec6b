// The settings: music and sounds on or off, the language, the control layout editor, and a clean slate. Changes act
// at once but reach the device only when the view is left by its back button.
#pragma once

#include <map>

#include "engine/ui/Label.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

class UISettingView : public UIBase {
public:
    static void Describe(Fields<UISettingView>& fields);

    static constexpr const char* editorPath = "prefabs/common/UIMobileInputSetting";

    void Open(const Boxed& param = {}) override;
    void Close() override;

    // Shows the marks and the language that are in force.
    void OnUpdate();
    // To the previous (-1) or next (1) language, round the list.
    void ChangeLanCode(int delta);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void Back();
    void ToggleMusic();
    void ToggleAudio();
    void ClearStoredData();
    void OpenLayoutEditor();
    void SetMark(Ref<UIEventListenItem> button, bool shown);

    Ref<Transform> blackBack;
    Ref<UIEventListenItem> backBtn, musicBtn, audioBtn, clearBtn;
    Ref<Transform> mobileButtonEdit;  // Its child "btn" opens the editor.
    Ref<UIEventListenItem> selLanguageLeftBtn, selLanguageRightBtn;
    Ref<Label> languageLabel;

    std::map<std::string, std::string> lanCodeDic;
    std::vector<std::string> lanCodeList{"CN", "EN"};
    int lanCodeIndex = 0;
};
