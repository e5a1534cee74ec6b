// The title: start, settings and quit. Its creation starts the game's services, once per process; its first frame
// lowers the curtain and plays the title's music.
#pragma once

#include "engine/ui/Label.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

class UIStartScene : public UIBase {
public:
    static void Describe(Fields<UIStartScene>& fields);

    static constexpr float loadDelay = 2;  // Unscaled seconds behind the raised curtain.

    // Raises the curtain and loads the tutorial until it has been passed, else the level. Each click schedules its
    // own load; the raised curtain keeps a second one from landing.
    void StartGame();
    void SettingClick();
    void ExitGame();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Ref<UIEventListenItem> startBtn, settingBtn, exitBtn;
    Ref<Label> version;
    std::string music = "music_title";
    float musicVolume = 0.6f;
};
