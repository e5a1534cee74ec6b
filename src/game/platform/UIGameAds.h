// Offers a player who has died the choice between watching a video advert, which revives them once a run, and giving
// up, which ends the run with the end view. It opens on "GameOverStart", loads an advert as it opens, and lets the
// watch button work only once one has loaded. It starts the advertising service on its first frame.
#pragma once

#include "game/platform/AdEntity.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

class UIGameAds : public UIBase {
public:
    static void Describe(Fields<UIGameAds>& fields);

    static constexpr float disabledAlpha = 0.35f;

    // Whether a player who dies can be offered an advert: the view is there and the service started well.
    static bool ReadyToOffer();

    void Open(const Boxed& param = {}) override;
    void Close() override;
    // View sites do not close it.
    void SceneEnter(UserViewSite) override {}

    // The watch button works exactly while a full-screen advert is held.
    void UpdateBtnState();
    void Init();
    IAdvertService::MediationConfig GetMediationConfig() const;
    IAdvertService::PrivacyConfig GetPrivacyConfiguration() const;
    void SdkInitCallback(bool success, const std::string& message);
    void LoadRewardAd();
    void ShowRewardAd();

    const std::shared_ptr<AdEntity>& Entity();

    bool CanPlay = true;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void Watch();
    void GiveUp();
    void WatchDown(const PointerEvent& event);
    void WatchUp(const PointerEvent& event);

    Ref<Transform> backTrans;
    Ref<UIEventListenItem> adsBtn, shareBtn, cancelBtn;
    std::shared_ptr<AdEntity> adEntity;
    bool sdkStarted = false;

    static inline Ref<UIGameAds> instance;
};
