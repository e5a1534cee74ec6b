// The advertising service with its mediation layer, as far as the advert view uses it: it loads full-screen and
// rewarded videos, and tells listeners how loading and showing go. Listeners may be called on any thread; the
// service is asked for the main thread everywhere.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The prices and load records that the mediation layer keeps of a held advert.
struct AdvertMediationInfo {
    struct Price {
        std::string network, slot, ecpm;
    };
    std::optional<Price> shown, best;
    std::vector<Price> multiBidding, cached;
    std::vector<std::string> loads;
};

// What a showing advert reports.
class IAdvertShowListener {
public:
    virtual ~IAdvertShowListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnVideoError() = 0;
    // Only rewarded adverts report a reward. The extra text may be empty.
    virtual void OnRewardArrived(bool /*valid*/, int /*rewardType*/, const std::string& /*extra*/) {}
};

// Asked, after a rewarded video, whether another may follow.
class IAdvertPlayAgainController {
public:
    struct Answer {
        bool playAgain = false;
        std::string rewardName, rewardAmount;
    };

    virtual ~IAdvertPlayAgainController() = default;
    // `answer` may be empty.
    virtual void GetPlayAgainCondition(int nextPlayAgainCount, std::function<void(const Answer&)> answer) = 0;
};

// A loaded advert, until it is disposed of.
class IVideoAdvert {
public:
    virtual ~IVideoAdvert() = default;
    virtual void SetShowListener(std::shared_ptr<IAdvertShowListener> listener) = 0;
    // A rewarded advert's second video, and who decides whether it comes.
    virtual void SetPlayAgain(std::shared_ptr<IAdvertShowListener> listener,
                              std::shared_ptr<IAdvertPlayAgainController> controller) = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
    virtual AdvertMediationInfo Mediation() const = 0;
};

// What loading reports: exactly one of an error or a load, and perhaps then that the video is cached.
class IAdvertLoadListener {
public:
    virtual ~IAdvertLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnAdLoad(std::shared_ptr<IVideoAdvert> advert) = 0;
    virtual void OnVideoCached() = 0;
    virtual void OnVideoCached(std::shared_ptr<IVideoAdvert> advert) = 0;
};

class IAdvertService {
public:
    struct PrivacyConfig {
        bool canReadPhoneState = false, canUseLocation = false;
        double latitude = 0, longitude = 0;
        bool canUseOaid = false, limitPersonalAds = false, programmaticRecommend = false, forbidCaid = false;
    };

    struct MediationConfig {
        std::string localConfig;
        int age = 0;
        std::string gender, channel, subChannel, userId, userValueGroup;
        std::map<std::string, std::string> custom;
    };

    struct Config {
        std::string appId, appName;
        bool useMediation = true;
        MediationConfig mediation;
        PrivacyConfig privacy;
    };

    enum class Orientation { Vertical, Horizontal };

    struct FullScreenSlot {
        std::string slotId;
        Orientation orientation = Orientation::Horizontal;
        bool supportDeepLink = true;
        bool useSurfaceView = true, bidNotify = true;
    };

    struct RewardSlot {
        std::string slotId, userId;
        Orientation orientation = Orientation::Horizontal;
        std::string rewardName;
        int rewardAmount = 0;
        std::string mediaExtra;
        std::map<std::string, std::string> extra;
        std::string scenarioId;
        bool bidNotify = true, useSurfaceView = false;
    };

    virtual ~IAdvertService() = default;

    virtual void Init(const Config& config) = 0;
    // `started` is called once, when initialisation has ended, with whether it went well and a message.
    virtual void Start(std::function<void(bool, const std::string&)> started) = 0;
    virtual bool IsSdkReady() const = 0;
    virtual void LoadFullScreenVideoAd(const FullScreenSlot& slot, std::shared_ptr<IAdvertLoadListener> listener) = 0;
    virtual void LoadRewardVideoAd(const RewardSlot& slot, std::shared_ptr<IAdvertLoadListener> listener) = 0;
};
