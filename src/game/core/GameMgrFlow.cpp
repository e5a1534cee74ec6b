/*
 * Carries a run from start-up to its end by answering hub messages. A player's death silences the
 * game; GameCollectFinish then pauses it, greys the screen and opens the advert view or the end
 * view. A boss's death pauses it and leads to the victory view. An advert's reward brings the
 * player back, once per run. The waits between these steps are tweens made after the pause, since
 * the pause holds those that already exist.
 */
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/core/screen/ImageEffect.h"
#include "game/platform/UIGameAds.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/player/RolePlayer.h"

namespace {

constexpr const char* persistentsPath = "prefabs/common/MainScenePersistents";

// Unscaled seconds.
constexpr float deathToGray = 1, grayToEndView = 1;
constexpr float bossDeathToFade = 2, fadeToVictoryView = 1;

constexpr float deathSoundVolume = 2.5f;
constexpr int heartsAfterRevival = 3;

bool isLoad = false;
bool gamePause = false;
bool hadReAlive = false;
UserViewSite userViewSite = UserViewSite::LOBBY;

// The delayed calls of a player's death, which a revival stops.
constexpr const char* runEndTweenId = "GameMgrRunEnd";

// Made after the pause, it runs during the pause.
Tween After(float seconds, void (*call)()) {
    return Tweens::DelayedCall(seconds, call).Unscaled();
}

// The music is only paused, so that OnAdsReward can resume it. The death sound starts last, after
// StopAllAudio, so as not to be stopped with the rest.
void SilenceForPlayerDeath() {
    GInputMgr::SetTouchEnable(false);
    PlayerInputAdapter::Reset();
    AudioMgr::PauseMusicByID(AudioMgr::bgMusic);
    AudioMgr::StopAllAudio();
    AudioMgr::PlayOneShoot("playerDeath", deathSoundVolume);
}

// An enemy's death takes one off the room's count; roles other than player and enemy change
// nothing here.
void OnRoleDie(const Payload& msg) {
    const auto role = Msg::RoleDie.Get<0>(msg);
    if (!role) return;
    try {
        if (role->RoleType() == RoleTypeEnum::PLAYER) SilenceForPlayerDeath();
        if (role->RoleType() == RoleTypeEnum::ENEMY) GameMgr::SetCurrentRoomEnemyChange(-1);
    } catch (const std::exception& error) {
        Faults::Caught("RoleDie", error);
    }
}

// While this run's revival is unused and adverts can be offered, the advert view comes first; otherwise the end view.
void EndTheRun() {
    const bool offerRevival = !hadReAlive && UIGameAds::ReadyToOffer();
    (offerRevival ? Msg::GameOverStart : Msg::GameOverFinish).Send();
}

void OpenEndViewSoon() {
    // Shares its id with the wait before the grey fade, so one Kill in OnAdsReward stops whichever
    // of the two is pending.
    After(grayToEndView, EndTheRun).SetId(runEndTweenId);
}

void OnGameCollectFinish() {
    // The pause must come first: it would hold a delayed call made before it.
    GameMgr::SetGamePause();
    After(deathToGray, [] { ImageEffect::DisplayToGray(OpenEndViewSoon); }).SetId(runEndTweenId);
}

void FadeToVictoryView() {
    ImageEffect::ScreenToPureColor();
    After(fadeToVictoryView, [] { Msg::GameAllOver.Send(); });
}

void OnBossDie() {
    // Its room is won, though its escort may still stand.
    GameMgr::ClearEnemyBullets();
    Msg::UserEnterViewSite.Send(UserViewSite::LOBBY);
    GameMgr::SetGamePause();
    AudioMgr::StopAllAudio();
    // Has no run-end id, so a revival's Kill does not look for it. GameAllOver goes out 2 + 1 = 3
    // unscaled seconds after this.
    After(bossDeathToFade, FadeToVictoryView);
}

void OnUserEnterViewSite(const Payload& msg) {
    userViewSite = Msg::UserEnterViewSite.Get<0>(msg);
}

void OnCreateEnemy(const Payload& msg) {
    // The message carries the number of enemies announced: with 2 in the room, a 3 makes 5.
    // Without a number it is ignored.
    if (!Msg::CreateEnemy.Holds<0>(msg)) return;
    GGameState::SetCurrentRoomEnemySum(GGameState::CurrentRoomEnemySum() + Msg::CreateEnemy.Get<0>(msg));
    Msg::CurrentRoomEnemySumUpdate.Send();
}

void OnAdsReward() {
    const Ref<RoleProperty> property = RoleInfoMgr::GetMainPlayer();
    // Checked before the flag is set, so a reward that finds no main player does not use up the
    // revival.
    if (hadReAlive || !property) return;
    hadReAlive = true;
    property->SetHeart(heartsAfterRevival);
    Msg::RoleHeartReturn.Send(property, heartsAfterRevival);

    const auto player = property->GetComponent<RolePlayer>();
    if (!player) return;
    // No end view may open over a revived player. The grey fade is stopped by the return to normal below.
    Tweens::Kill(runEndTweenId);
    player->Relive();
    GameMgr::SetGameResume();
    GInputMgr::SetTouchEnable(true);
    Msg::UIViewTouchEnable.Send(true);
    AudioMgr::ResumeMusicByID(AudioMgr::bgMusic);
    ImageEffect::DisplayToNormal();
}

void OnGameRoundStart() {
    hadReAlive = false;
}

}  // namespace

void GameMgr::GameInit() {
    // The flag is set before the work starts, so a call made during loading returns at once too,
    // and the handlers below are registered only once.
    if (std::exchange(isLoad, true)) return;
    GAssetMgr::LoadAssetData();

    MessageCenter::RegisterResquest(Msg::UserEnterViewSite, OnUserEnterViewSite);
    MessageCenter::RegisterResquest(Msg::CreateEnemy, OnCreateEnemy);
    MessageCenter::RegisterResquest(Msg::GameAdsRewardArrived, OnAdsReward);
    MessageCenter::RegisterResquest(Msg::GameRoundStart, OnGameRoundStart);

    // Before the persistent objects, whose views read these as they are created.
    AudioMgr::SetMusicEnable(MusicEnable());
    AudioMgr::SetAudioEnable(AudioEnable());
    MobileInputDataMgr::Init();

    if (const Ref<SceneObject> persistents = Templates::Spawn(persistentsPath)) persistents->KeepAcrossScenes();
}

// Keeps no flag of its own, and relies on being called once, from OnCreate of the GameInit
// component.
void GameMgr::GameMgrInit() {
    MessageCenter::RegisterResquest(Msg::RoleDie, OnRoleDie);
    MessageCenter::RegisterResquest(Msg::GameCollectFinish, OnGameCollectFinish);
    MessageCenter::RegisterResquest(Msg::BossDie, OnBossDie);
}

void GameMgr::SetGamePause() {
    gamePause = true;
    Tweens::PauseAll();
    AudioMgr::PauseAllAudio();
    PlayerInputAdapter::Reset();
    // Leaves the slow-motion factor alone: at 0.5, ConstDefine::TimeScale() drops from 0.5 to 0,
    // and SetGameResume brings back 0.5.
    ConstDefine::SetTimeScale(0);
}

void GameMgr::SetGameResume() {
    gamePause = false;
    Tweens::PlayAll();
    AudioMgr::ResumeAllAudio();
    PlayerInputAdapter::Reset();
    ConstDefine::SetTimeScale(1);
}

bool GameMgr::GamePause() {
    return gamePause;
}

UserViewSite GameMgr::ViewSite() {
    return userViewSite;
}

bool GameMgr::HadReAlive() {
    return hadReAlive;
}
