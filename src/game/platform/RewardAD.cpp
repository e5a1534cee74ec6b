/*
 * Requests a reward video for a record, stores it there when it arrives, and shows it with
 * listeners that report through the hub. A load must have been answered before ShowReward finds
 * anything to show, and closing the advert drops it, so another showing needs another load. The
 * listeners all work on the record that the load or show call was given. The replay has its own
 * listener, but its rewards take the same path through Reward as those of the first showing.
 */
#include "game/platform/RewardAD.h"

#include <fmt/core.h>

#include "game/core/hub/Msg.h"
#include "game/platform/FullScreenAD.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/PlatformSettings.h"

namespace {

constexpr const char* scenarioId = "reward-m-scenarioId";
constexpr const char* mediaExtra = "media_extra";
constexpr const char* playAgainRewardName = "金币";

// Common form of the log lines: "rewardVideoAd show" becomes "rewardVideoAd show on main thread: "
// and the flag, so the log tells which callbacks came on another thread.
std::string RewardLine(const char* what, const AdEntity& entity) {
    return fmt::format("{} on main thread: {}", what, AdFlag(entity.OnMainThread()));
}

// A reward that the service does not vouch for grants nothing.
void Reward(const AdEntity& entity, bool valid, const std::string& line) {
    // Logged before the check, so that a refused reward leaves its details in the log too.
    AdLog(line);
    if (valid) {
        // UIGameAds subscribes to this message and closes itself on it.
        AdNotify(entity, Msg::GameAdsRewardArrived);
    } else {
        AdLog("the reward is not valid, and grants nothing");
    }
}

}  // namespace

void RewardAD::LoadReward(const std::shared_ptr<AdEntity>& entity) {
    // The old advert goes before the request is made. Until OnAdLoad answers, and also when the
    // load fails, the record holds none, and ShowReward only logs an error.
    entity->DropRewardAd();
    const PlatformSettings& settings = PlatformSettings::Get();
    // The slot, the user and the extra values come from the settings and may be empty; the
    // reward's name and amount are the constants of the class.
    const IAdvertService::RewardSlot slot{.slotId = settings.rewardSlotId,
                                          .userId = settings.rewardUserId,
                                          .orientation = IAdvertService::Orientation::Horizontal,
                                          .rewardName = rewardName,
                                          .rewardAmount = rewardAmount,
                                          .mediaExtra = mediaExtra,
                                          .extra = settings.rewardExtra,
                                          .scenarioId = scenarioId,
                                          .bidNotify = true,
                                          .useSurfaceView = false};
    PlatformServices::Adverts()->LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(entity));
}

void RewardAD::ShowReward(const std::shared_ptr<AdEntity>& entity) {
    // This copy keeps the advert alive through Show even if a callback makes the record drop its
    // own reference meanwhile.
    const std::shared_ptr<IVideoAdvert> advert = entity->RewardAd();
    if (!advert) {
        AdLogError("请先加载广告");
        return;
    }
    // Both listeners and the replay controller are attached before Show, so that no early callback
    // is missed.
    advert->SetShowListener(std::make_shared<RewardAdInteractionListener>(entity));
    advert->SetPlayAgain(std::make_shared<RewardAgainAdInteractionListener>(entity),
                         std::make_shared<RewardAdPlayAgainController>());
    advert->Show();
}

void RewardAD::LogMediationInfo(const std::shared_ptr<AdEntity>& entity) {
    // Without a held advert nothing is logged.
    if (const auto advert = entity->RewardAd()) LogAdvertMediation(*advert);
}

// A failed load is only logged: no GameAdsFinish goes out, and the error code is not used.
void RewardAD::RewardVideoAdListener::OnError(int, const std::string& message) {
    AdLogError(fmt::format("OnRewardError:{} on main thread:{}", message, AdFlag(entity->OnMainThread())));
}

void RewardAD::RewardVideoAdListener::OnAdLoad(std::shared_ptr<IVideoAdvert> advert) {
    AdLog(RewardLine("OnRewardVideoAdLoad", *entity));
    // Stored before GameAdsFinish is sent, because a subscriber may ask the record at once whether
    // an advert is ready.
    entity->SetRewardAd(std::move(advert));
    AdNotify(*entity, Msg::GameAdsFinish);
}

void RewardAD::RewardVideoAdListener::OnVideoCached() {
    AdLog(RewardLine("OnRewardVideoCached", *entity));
}

// The advert passed here is ignored, since OnAdLoad is what stores it in the record.
void RewardAD::RewardVideoAdListener::OnVideoCached(std::shared_ptr<IVideoAdvert>) {
    AdLog(RewardLine("OnRewardVideoCached RewardVideoAd ad", *entity));
}

void RewardAD::RewardAdInteractionListener::OnAdShow() {
    AdLog(RewardLine("rewardVideoAd show", *entity));
}

void RewardAD::RewardAdInteractionListener::OnAdVideoBarClick() {
    AdLog(RewardLine("rewardVideoAd bar click", *entity));
}

void RewardAD::RewardAdInteractionListener::OnAdClose() {
    AdLog(RewardLine("rewardVideoAd close", *entity));
    // Dropped before the message goes out, so that subscribers already find the record without the
    // advert that was shown.
    entity->DropRewardAd();
    AdNotify(*entity, Msg::GameAdsFinish);
}

void RewardAD::RewardAdInteractionListener::OnVideoComplete() {
    AdLog(RewardLine("rewardVideoAd complete", *entity));
}

// Skipping decides nothing about the reward; only OnRewardArrived does.
void RewardAD::RewardAdInteractionListener::OnSkippedVideo() {
    AdLog(RewardLine("rewardVideoAd skip", *entity));
}

// The record keeps its advert here; OnAdClose or the next LoadReward drops it.
void RewardAD::RewardAdInteractionListener::OnVideoError() {
    AdLogError(RewardLine("rewardVideoAd error", *entity));
}

// Only valid decides the grant; rewardType and extra go no further than the log line.
void RewardAD::RewardAdInteractionListener::OnRewardArrived(bool valid, int rewardType, const std::string& extra) {
    Reward(*entity, valid,
           fmt::format("OnRewardArrived verify:{} rewardType:{} extraInfo: {} on main thread: {}", AdFlag(valid),
                       rewardType, extra, AdFlag(entity->OnMainThread())));
}

void RewardAD::RewardAgainAdInteractionListener::OnAdShow() {
    AdLog(RewardLine("again rewardVideoAd show", *entity));
}

void RewardAD::RewardAgainAdInteractionListener::OnAdVideoBarClick() {
    AdLog(RewardLine("again rewardVideoAd bar click", *entity));
}

// If the first video and the replay both report a close, GameAdsFinish goes out twice, so its
// subscribers must bear repeats.
void RewardAD::RewardAgainAdInteractionListener::OnAdClose() {
    AdLog("OnAdClose");
    entity->DropRewardAd();
    AdNotify(*entity, Msg::GameAdsFinish);
}

void RewardAD::RewardAgainAdInteractionListener::OnVideoComplete() {
    AdLog(RewardLine("again rewardVideoAd complete", *entity));
}

void RewardAD::RewardAgainAdInteractionListener::OnSkippedVideo() {
    AdLog(RewardLine("again rewardVideoAd skip", *entity));
}

void RewardAD::RewardAgainAdInteractionListener::OnVideoError() {
    AdLogError(RewardLine("again rewardVideoAd error", *entity));
}

// A valid replay reward sends the same GameAdsRewardArrived, so subscribers cannot tell it from
// the first one.
void RewardAD::RewardAgainAdInteractionListener::OnRewardArrived(bool valid, int rewardType, const std::string& extra) {
    Reward(*entity, valid,
           fmt::format("again OnRewardArrived verify:{} rewardType:{} extraInfo:{} on main thread: {}", AdFlag(valid),
                       rewardType, extra, AdFlag(entity->OnMainThread())));
}

// Agrees to a replay whenever it is asked. For a nextPlayAgainCount of 2 it offers the amount
// "2个". The count is also kept in a static member of AdEntity, so all records share the latest
// one.
void RewardAD::RewardAdPlayAgainController::GetPlayAgainCondition(int nextPlayAgainCount,
                                                                  std::function<void(const Answer&)> answer) {
    AdLog("Reward GetPlayAgainCondition");
    AdEntity::MNextPlayAgainCount = nextPlayAgainCount;
    // Calling an empty std::function would throw, so a missing callback is passed over.
    if (answer)
        answer({.playAgain = true,
                .rewardName = playAgainRewardName,
                .rewardAmount = std::to_string(nextPlayAgainCount) + "个"});
}
