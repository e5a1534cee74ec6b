#include "game/ui/menus/UIStartScene.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(UIStartScene);

void UIStartScene::Describe(Fields<UIStartScene>& fields) {
    fields.Inherit<UIBase>()
        .Add("startBtn", &UIStartScene::startBtn)
        .Add("settingBtn", &UIStartScene::settingBtn)
        .Add("exitBtn", &UIStartScene::exitBtn)
        .Add("version", &UIStartScene::version)
        .Add("music", &UIStartScene::music, Names::Sound)
        .Add("musicVolume", &UIStartScene::musicVolume);
}

// In place of the base's: the title has no main node and no answer to the view site.
void UIStartScene::OnCreate() {
    GameMgr::GameInit();
}

void UIStartScene::OnFirstFrame() {
    GameMgr::SetGameResume();
    Msg::UserEnterViewSite.Send(UserViewSite::LOBBY);
    Msg::LoadingControl.Send(false);
    if (version) version->SetText("Version: " + Application::Version());

    startBtn->pointerClick = {this, &UIStartScene::StartGame};
    settingBtn->pointerClick = {this, &UIStartScene::SettingClick};
    exitBtn->pointerClick = {this, &UIStartScene::ExitGame};
    for (const auto button : {startBtn, settingBtn, exitBtn}) {
        button->pointerEnter = {this, &UIStartScene::Enter};
        button->pointerExit = {this, &UIStartScene::Exit};
        button->pointerDown = {this, &UIStartScene::Down};
        button->pointerUp = {this, &UIStartScene::Up};
    }

    // Made ready also with music off, so that switching it on in the settings starts it.
    AudioMgr::PlayMusicByID(AudioMgr::bgMusic, music, musicVolume, true);
}

void UIStartScene::StartGame() {
    const char* scene = GameMgr::FirstTeachRoom() ? "TeachScene" : "FirstFloor";
    Msg::LoadingControl.Send(true);
    GBehaviourExtension::TimeCorCall(
        this, loadDelay, [scene] { Scenes::Load(scene); }, 1, true);
}

void UIStartScene::SettingClick() {
    Msg::UISettingViewCtr.Send(true);
}

void UIStartScene::ExitGame() {
    Application::Quit();
}

// In place of the base's.
void UIStartScene::OnDisable() {
    Tweens::KillAll();
    GTransformExtensions::ClearRegisterAllMsg(this);
}
