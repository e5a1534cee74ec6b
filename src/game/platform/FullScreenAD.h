// Loads and shows the full-screen video advert of an advert record, and turns what the service reports into hub
// messages: "GameAdsFinish" when an advert has loaded or closed, "GameAdsRewardArrived" when one was watched to its
// end.
#pragma once

#include "game/platform/AdEntity.h"

class FullScreenAD {
public:
    // Drops the held full-screen advert and loads a new one.
    static void LoadFullScreenVideoAd(const std::shared_ptr<AdEntity>& entity);
    // Shows the held one; without one it logs an error.
    static void ShowFullScreenVideoAd(const std::shared_ptr<AdEntity>& entity);
    static void LogMediationInfo(const std::shared_ptr<AdEntity>& entity);

    class FullScreenVideoAdListener : public AdListener<IAdvertLoadListener> {
    public:
        using AdListener::AdListener;
        void OnError(int code, const std::string& message) override;
        void OnAdLoad(std::shared_ptr<IVideoAdvert> advert) override;
        void OnVideoCached() override;
        void OnVideoCached(std::shared_ptr<IVideoAdvert>) override {}
    };

    class FullScreenAdInteractionListener : public AdListener<IAdvertShowListener> {
    public:
        using AdListener::AdListener;
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnSkippedVideo() override;
        void OnVideoError() override;
    };
};

// The mediation details of an advert, as the two controllers log them.
void LogAdvertMediation(const IVideoAdvert& advert);
