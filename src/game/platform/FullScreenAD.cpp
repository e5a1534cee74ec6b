/*
 * Takes a full-screen video from loading through showing to disposal. The load listener stores the
 * advert in the shared record, showing reads it from there, and the show listener drops it when
 * the advert closes, so each showing needs a fresh load. Listeners log each report with whether it
 * came on the main thread, which tells whether the matching hub message could go out.
 */
#include "game/platform/FullScreenAD.h"

#include <fmt/core.h>

#include "game/core/hub/Msg.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/PlatformSettings.h"

namespace {

std::string FullScreenLine(const char* what, const AdEntity& entity) {
    return fmt::format("{}  on main thread: {}", what, AdFlag(entity.OnMainThread()));
}

void LogPrice(const char* label, const AdvertMediationInfo::Price& price) {
    AdLog(fmt::format("{}: network {}, slot {}, ecpm {}", label, price.network, price.slot, price.ecpm));
}

}  // namespace

void LogAdvertMediation(const IVideoAdvert& advert) {
    const AdvertMediationInfo info = advert.Mediation();
    // The shown and best prices are optional, and the lists may be empty, so an advert without
    // mediation data logs nothing here.
    if (info.shown) LogPrice("GetShowEcpm", *info.shown);
    if (info.best) LogPrice("GetBestEcpm", *info.best);
    for (const auto& price : info.multiBidding) LogPrice("GetMultiBiddingEcpm", price);
    for (const auto& price : info.cached) LogPrice("GetCacheList", price);
    for (const auto& load : info.loads) AdLog("load: " + load);
}

void FullScreenAD::LoadFullScreenVideoAd(const std::shared_ptr<AdEntity>& entity) {
    // The old advert goes before the request is made, so a load that fails leaves none held, and
    // showing then ends in the error log.
    entity->DropFullScreenVideoAd();
    const IAdvertService::FullScreenSlot slot{.slotId = PlatformSettings::Get().fullScreenSlotId,
                                              .orientation = IAdvertService::Orientation::Horizontal,
                                              .supportDeepLink = true,
                                              .useSurfaceView = true,
                                              .bidNotify = true};
    // The listener shares ownership of the record, so the record stays alive for as long as the
    // service keeps the listener.
    PlatformServices::Adverts()->LoadFullScreenVideoAd(slot, std::make_shared<FullScreenVideoAdListener>(entity));
}

void FullScreenAD::ShowFullScreenVideoAd(const std::shared_ptr<AdEntity>& entity) {
    // This local copy keeps the advert alive through Show, even if a listener drops it from the
    // record meanwhile.
    const std::shared_ptr<IVideoAdvert> advert = entity->FullScreenVideoAd();
    if (!advert) {
        AdLogError("请先加载广告");
        return;
    }
    // The listener has to be in place before Show, or the first reports could be missed.
    advert->SetShowListener(std::make_shared<FullScreenAdInteractionListener>(entity));
    advert->Show();
}

void FullScreenAD::LogMediationInfo(const std::shared_ptr<AdEntity>& entity) {
    if (const auto advert = entity->FullScreenVideoAd()) LogAdvertMediation(*advert);
}

void FullScreenAD::FullScreenVideoAdListener::OnError(int, const std::string& message) {
    AdLogError(fmt::format("OnFullScreenError: {}  on main thread: {}", message, AdFlag(entity->OnMainThread())));
    // Logs details only if the record holds an advert at this moment; a failed load brings none of
    // its own.
    LogMediationInfo(entity);
}

void FullScreenAD::FullScreenVideoAdListener::OnAdLoad(std::shared_ptr<IVideoAdvert> advert) {
    AdLog(FullScreenLine("OnFullScreenAdLoad", *entity));
    // Stored before the message goes out, so a receiver of GameAdsFinish can already show the
    // advert.
    entity->SetFullScreenVideoAd(std::move(advert));
    AdNotify(*entity, Msg::GameAdsFinish);
}

void FullScreenAD::FullScreenVideoAdListener::OnVideoCached() {
    AdLog(FullScreenLine("OnFullScreenVideoCached", *entity));
}

void FullScreenAD::FullScreenAdInteractionListener::OnAdShow() {
    AdLog(FullScreenLine("fullScreenVideoAd show", *entity));
}

void FullScreenAD::FullScreenAdInteractionListener::OnAdVideoBarClick() {
    AdLog(FullScreenLine("fullScreenVideoAd bar click", *entity));
}

void FullScreenAD::FullScreenAdInteractionListener::OnAdClose() {
    AdLog(FullScreenLine("fullScreenVideoAd close", *entity));
    // The same message follows a load and a close. Dropping first lets a receiver tell them apart:
    // after a close, IsRewardReadyForShow is false.
    entity->DropFullScreenVideoAd();
    AdNotify(*entity, Msg::GameAdsFinish);
}

void FullScreenAD::FullScreenAdInteractionListener::OnVideoComplete() {
    AdLog(FullScreenLine("fullScreenVideoAd complete", *entity));
    // The reward hangs on completion alone; a skipped or failed video only writes a log line.
    AdNotify(*entity, Msg::GameAdsRewardArrived);
}

void FullScreenAD::FullScreenAdInteractionListener::OnSkippedVideo() {
    AdLog(FullScreenLine("fullScreenVideoAd OnSkippedVideo", *entity));
}

void FullScreenAD::FullScreenAdInteractionListener::OnVideoError() {
    AdLog(FullScreenLine("fullScreenVideoAd OnVideoError", *entity));
}
