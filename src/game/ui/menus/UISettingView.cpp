/*
 * Handles the settings view: each switch puts its new value into the game configuration in memory
 * and applies it at once, while Back closes the view and writes the configuration out. OnCreate
 * fills the language names, OnFirstFrame wires the buttons, and Open redraws marks and label
 * through OnUpdate, so the view starts from the configuration in force. OnUpdate also sets the
 * list index from which ChangeLanCode steps. Open and Close are a pair that raise and lower the
 * backdrop and shift the music's blend.
 */
#include "game/ui/menus/UISettingView.h"

#include "engine/storage/Preferences.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/ui/base/UIinternationalLan.h"

REGISTER_COMPONENT(UISettingView);

namespace {

// The music sounds far off while the settings are open, and near once they close, even over the pause view.
constexpr float openMusicBlend = 1, closedMusicBlend = 0;

}  // namespace

void UISettingView::Describe(Fields<UISettingView>& fields) {
    fields.Inherit<UIBase>()
        .Add("blackBack", &UISettingView::blackBack)
        .Add("backBtn", &UISettingView::backBtn)
        .Add("musicBtn", &UISettingView::musicBtn)
        .Add("audioBtn", &UISettingView::audioBtn)
        .Add("clearBtn", &UISettingView::clearBtn)
        .Add("mobileButtonEdit", &UISettingView::mobileButtonEdit)
        .Add("selLanguageLeftBtn", &UISettingView::selLanguageLeftBtn)
        .Add("selLanguageRightBtn", &UISettingView::selLanguageRightBtn)
        .Add("languageLabel", &UISettingView::languageLabel);
}

void UISettingView::OnCreate() {
    UIBase::OnCreate();
    // Needs an entry for each code in lanCodeList: a code without one can still be chosen, but the
    // label would go on showing the previous language's name.
    lanCodeDic = {{"CN", "简体中文"}, {"EN", "English"}};
}

void UISettingView::OnFirstFrame() {
    clearBtn->pointerClick = {this, &UISettingView::ClearStoredData};
    backBtn->pointerClick = {this, &UISettingView::Back};
    musicBtn->pointerClick = {this, &UISettingView::ToggleMusic};
    audioBtn->pointerClick = {this, &UISettingView::ToggleAudio};
    selLanguageLeftBtn->pointerClick = {this, [this] {
                                            AudioMgr::PlayOneShoot("click_1");
                                            ChangeLanCode(-1);
                                        }};
    selLanguageRightBtn->pointerClick = {this, [this] {
                                             AudioMgr::PlayOneShoot("click_1");
                                             ChangeLanCode(1);
                                         }};
    mobileButtonEdit->SetActive(true);
    // The editor button is optional: a layout without the child, or without a listener on it,
    // simply gets no handler.
    if (const auto edit = mobileButtonEdit->Find("btn")) {
        if (const auto button = edit->GetComponent<UIEventListenItem>())
            button->pointerClick = {this, &UISettingView::OpenLayoutEditor};
    }
}

void UISettingView::Open(const Boxed& param) {
    UIBase::Open(param);
    GObjectExtensions::SetSelfActive(blackBack, true);
    OnUpdate();
    AudioMgr::SetSpatialBlendAudioByID(AudioMgr::bgMusic, openMusicBlend);
}

// Undoes what Open did to the backdrop and the music, so a way out of the view that skips this
// would leave the music sounding distant.
void UISettingView::Close() {
    UIBase::Close();
    GObjectExtensions::SetSelfActive(blackBack, false);
    AudioMgr::SetSpatialBlendAudioByID(AudioMgr::bgMusic, closedMusicBlend);
}

void UISettingView::SetMark(Ref<UIEventListenItem> button, bool shown) {
    // A missing button or a button without an "arrow" child is passed over.
    if (const auto arrow = button ? button->GetTransform()->Find("arrow") : nullptr) arrow->SetActive(shown);
}

void UISettingView::OnUpdate() {
    SetMark(musicBtn, GameMgr::MusicEnable());
    SetMark(audioBtn, GameMgr::AudioEnable());
    // The arrows step from this index, so it has to match the language in force: "EN" is found at
    // 1. An unknown code leaves index and label as they were, though the two marks are already up
    // to date.
    const auto found = std::ranges::find(lanCodeList, GameMgr::LanguageCode());
    if (found == lanCodeList.end()) return;
    lanCodeIndex = static_cast<int>(found - lanCodeList.begin());
    if (const auto name = lanCodeDic.find(*found); name != lanCodeDic.end()) languageLabel->SetText(name->second);
}

void UISettingView::ChangeLanCode(int delta) {
    lanCodeIndex += delta;
    // Wraps at both ends. With two languages, a step of 1 from index 1 gives 2 and becomes 0, and
    // a step of -1 from 0 becomes 1. A step beyond an end lands on the opposite end, whatever its
    // size.
    if (lanCodeIndex < 0) lanCodeIndex = static_cast<int>(lanCodeList.size()) - 1;
    if (lanCodeIndex >= std::ssize(lanCodeList)) lanCodeIndex = 0;
    const std::string code = lanCodeList[lanCodeIndex];
    GameMgr::SetGameConfigValue("language", code);
    if (const auto name = lanCodeDic.find(code); name != lanCodeDic.end()) languageLabel->SetText(name->second);
    // The asset manager changes language before the labels are refreshed and the message goes out,
    // because listeners such as UIWorldProInfo fetch their strings from it as soon as they hear
    // the message. Inactive labels are included, so that hidden views do not keep the old
    // language.
    GAssetMgr::SetIntCode(code);
    for (const auto label : Scenes::FindAll<UIinternationalLan>(Inactive::Include)) label->UpdateText();
    Msg::ChangeLanguage.Send(code);
}

void UISettingView::Back() {
    Close();
    AudioMgr::PlayOneShoot("click_1");
    GameMgr::SaveGameConfigToIO();
}

void UISettingView::ToggleMusic() {
    AudioMgr::PlayOneShoot("click_1");
    const bool on = !GameMgr::MusicEnable();
    // Stopping comes before the switch goes off, and resuming after it has come on, so neither
    // call depends on how the audio manager treats music that is disabled.
    if (!on) AudioMgr::StopAllMusic();
    AudioMgr::SetMusicEnable(on);
    GameMgr::SetGameConfigValue("musicEnable", on);
    if (on) AudioMgr::ResumeMusicByID(AudioMgr::bgMusic);
    SetMark(musicBtn, on);
}

// The click comes after the switch, so that it sounds only when sounds come on.
void UISettingView::ToggleAudio() {
    const bool on = !GameMgr::AudioEnable();
    AudioMgr::SetAudioEnable(on);
    GameMgr::SetGameConfigValue("audioEnable", on);
    SetMark(audioBtn, on);
    AudioMgr::PlayOneShoot("click_1");
}

// What is in memory stays, so that the next save writes the configuration back.
void UISettingView::ClearStoredData() {
    Preferences::DeleteAll();
}

void UISettingView::OpenLayoutEditor() {
    if (!Templates::Exists(editorPath)) return;
    const auto parent = GetTransform()->Parent();
    // The editor goes under the neighbouring node "MallocView" if there is one, else beside this
    // view under the same parent. It is never made a child of the settings themselves.
    const auto holder = parent ? parent->Find("MallocView") : nullptr;
    Templates::Spawn(editorPath, holder ? holder : parent);
}
