/*
 * Drives the view that stands between GameOverStart and either a granted reward or the end of the
 * run. The hub moves it along: GameOverStart opens it and requests an advert, GameAdsFinish
 * refreshes the watch button, and GameAdsRewardArrived closes it. One AdEntity, made on demand,
 * carries the advert from loading to showing, and the button handlers ask it whether they may act.
 * Separately, OnFirstFrame starts the service, whose answer in SdkInitCallback decides what
 * ReadyToOffer says.
 */
#include "game/platform/UIGameAds.h"

#include <fmt/core.h>

#include "engine/ui/UiGroup.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/platform/FullScreenAD.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/PlatformSettings.h"

REGISTER_COMPONENT(UIGameAds);

namespace {

// The same age, gender and coordinates are sent for every player; none of them is read from a
// profile or a device.
constexpr int segmentAge = 18;
constexpr const char* segmentGender = "male";
constexpr double reportedLatitude = 39.4, reportedLongitude = 115.7;

}  // namespace

void UIGameAds::Describe(Fields<UIGameAds>& fields) {
    fields.Inherit<UIBase>()
        .Add("backTrans", &UIGameAds::backTrans)
        .Add("adsBtn", &UIGameAds::adsBtn)
        .Add("shareBtn", &UIGameAds::shareBtn)
        .Add("cancelBtn", &UIGameAds::cancelBtn);
}

bool UIGameAds::ReadyToOffer() {
    // False before the view is created, until the service has answered, and after a start that
    // failed.
    return instance && instance->sdkStarted;
}

void UIGameAds::OnCreate() {
    UIBase::OnCreate();
    instance = this;
}

const std::shared_ptr<AdEntity>& UIGameAds::Entity() {
    // Made by whoever asks first and then kept, so loading, showing and the readiness checks all
    // see the same record.
    if (!adEntity) adEntity = std::make_shared<AdEntity>();
    return adEntity;
}

void UIGameAds::OnFirstFrame() {
    adsBtn->pointerClick = {this, &UIGameAds::Watch};
    adsBtn->pointerDown = {this, &UIGameAds::WatchDown};
    adsBtn->pointerUp = {this, &UIGameAds::WatchUp};
    // The share button may be absent from the layout, and its click does nothing. The other two
    // are used without a check, so the layout must assign them.
    if (shareBtn) shareBtn->pointerClick = [] {};
    cancelBtn->pointerClick = {this, &UIGameAds::GiveUp};
    cancelBtn->pointerDown = {this, &UIGameAds::Down};
    cancelBtn->pointerUp = {this, &UIGameAds::Up};

    MessageCenter::RegisterResquest(Msg::GameAdsFinish, {this, &UIGameAds::UpdateBtnState});
    MessageCenter::RegisterResquest(Msg::GameRoundStart, {this, [this] { CanPlay = true; }});
    MessageCenter::RegisterResquest(Msg::GameOverStart, {this, [this] { Open(); }});
    MessageCenter::RegisterResquest(Msg::GameAdsRewardArrived, {this, [this] {
                                                                    Log::Info("GameAdsRewardArrived");
                                                                    Close();
                                                                }});
    Init();
}

void UIGameAds::Open(const Boxed& param) {
    UIBase::Open(param);
    GObjectExtensions::SetSelfActive(backTrans, true);
    // Shows what the record holds before the new request; GameAdsFinish brings the next refresh.
    UpdateBtnState();
    Msg::UIFullScreenViewOpen.Send(true);
    LoadRewardAd();
}

void UIGameAds::Close() {
    // Taken before the base class closes the view. A Close on a view that is not shown then sends
    // no message, and listeners hear false only for a view that was up.
    const bool wasShown = IsDisplay();
    UIBase::Close();
    GObjectExtensions::SetSelfActive(backTrans, false);
    if (wasShown) Msg::UIFullScreenViewOpen.Send(false);
}

void UIGameAds::UpdateBtnState() {
    const bool ready = Entity()->IsRewardReadyForShow();
    // Only the look changes here, to 1 or to 0.35; the button still gets its events, which is why
    // Watch, WatchDown and WatchUp each check the record themselves.
    if (const auto group = adsBtn->GetComponent<UiGroup>()) group->SetAlpha(ready ? 1 : disabledAlpha);
}

void UIGameAds::Init() {
    const PlatformSettings& settings = PlatformSettings::Get();
    const Ref<IAdvertService> service = PlatformServices::Adverts();
    service->Init({.appId = settings.advertAppId,
                   .appName = settings.advertAppName,
                   .useMediation = true,
                   .mediation = GetMediationConfig(),
                   .privacy = GetPrivacyConfiguration()});
    // The answer may come after the view is gone, so the callback holds a Ref and tests it instead
    // of using this directly.
    service->Start([view = Ref<UIGameAds>(this)](bool success, const std::string& message) {
        if (view) view->SdkInitCallback(success, message);
    });
}

IAdvertService::MediationConfig UIGameAds::GetMediationConfig() const {
    const PlatformSettings& settings = PlatformSettings::Get();
    return {.localConfig = settings.mediationConfig,
            .age = segmentAge,
            .gender = segmentGender,
            .channel = settings.segmentChannel,
            .subChannel = settings.segmentSubChannel,
            .userId = settings.segmentUserId,
            .userValueGroup = settings.segmentUserValueGroup,
            .custom = {{"customKey", "customValue"}}};
}

IAdvertService::PrivacyConfig UIGameAds::GetPrivacyConfiguration() const {
    // The flags do not all read the same way: false denies in the "can" fields, but leaves things
    // unrestricted in limitPersonalAds and forbidCaid.
    return {.canReadPhoneState = false,
            .canUseLocation = false,
            .latitude = reportedLatitude,
            .longitude = reportedLongitude,
            .canUseOaid = false,
            .limitPersonalAds = false,
            .programmaticRecommend = false,
            .forbidCaid = false};
}

void UIGameAds::SdkInitCallback(bool success, const std::string& message) {
    // Only this flag is kept. IsSdkReady is asked below for the log alone and does not affect
    // ReadyToOffer.
    sdkStarted = success;
    Log::Info("sdk初始化结束：success: {}, message: {}", AdFlag(success), message);
    Log::Info("sdk是否初始化成功, IsSdkReady: {}", AdFlag(PlatformServices::Adverts()->IsSdkReady()));
}

// Despite the name, this and ShowRewardAd use the full-screen advert of FullScreenAD and not
// RewardAD.
void UIGameAds::LoadRewardAd() {
    FullScreenAD::LoadFullScreenVideoAd(Entity());
}

void UIGameAds::ShowRewardAd() {
    FullScreenAD::ShowFullScreenVideoAd(Entity());
}

// A button that is off neither shrinks nor clicks.
void UIGameAds::WatchDown(const PointerEvent& event) {
    if (Entity()->IsRewardReadyForShow()) Down(event);
}

void UIGameAds::WatchUp(const PointerEvent& event) {
    if (Entity()->IsRewardReadyForShow()) Up(event);
}

void UIGameAds::Watch() {
    if (!Entity()->IsRewardReadyForShow()) return;
    FullScreenAD::ShowFullScreenVideoAd(Entity());
}

// The view closes first, so the message that the full-screen view is gone precedes GameOverFinish.
// Closing on a reward does not send GameOverFinish.
void UIGameAds::GiveUp() {
    Close();
    Msg::GameOverFinish.Send();
}
