// Loads and shows the rewarded video advert of an advert record, with the "play again" video that may follow it, and
// turns what the service reports into hub messages. Nothing in the game shows a rewarded advert yet; the advert view
// uses the full-screen one.
#pragma once

#include "game/platform/AdEntity.h"

class RewardAD {
public:
    static constexpr const char* rewardName = "relive";
    static constexpr int rewardAmount = 777;

    static void LoadReward(const std::shared_ptr<AdEntity>& entity);
    static void ShowReward(const std::shared_ptr<AdEntity>& entity);
    static void LogMediationInfo(const std::shared_ptr<AdEntity>& entity);

    class RewardVideoAdListener : public AdListener<IAdvertLoadListener> {
    public:
        using AdListener::AdListener;
        void OnError(int code, const std::string& message) override;
        void OnAdLoad(std::shared_ptr<IVideoAdvert> advert) override;
        void OnVideoCached() override;
        void OnVideoCached(std::shared_ptr<IVideoAdvert> advert) override;
    };

    class RewardAdInteractionListener : public AdListener<IAdvertShowListener> {
    public:
        using AdListener::AdListener;
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnSkippedVideo() override;
        void OnVideoError() override;
        // Only a valid reward revives; an invalid one is logged.
        void OnRewardArrived(bool valid, int rewardType, const std::string& extra) override;
    };

    class RewardAgainAdInteractionListener : public AdListener<IAdvertShowListener> {
    public:
        using AdListener::AdListener;
        void OnAdShow() override;
        void OnAdVideoBarClick() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnSkippedVideo() override;
        void OnVideoError() override;
        void OnRewardArrived(bool valid, int rewardType, const std::string& extra) override;
    };

    class RewardAdPlayAgainController : public IAdvertPlayAgainController {
    public:
        void GetPlayAgainCondition(int nextPlayAgainCount, std::function<void(const Answer&)> answer) override;
    };
};
