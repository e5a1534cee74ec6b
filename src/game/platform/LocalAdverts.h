// Adverts where no advertising service is at hand. It shows no real advert and makes none up: a load succeeds on the
// next frame with a stand-in, and showing that puts up a plainly labelled screen for a few seconds of unscaled time,
// then reports the video complete, then closed. It says in the log that it is local.
#pragma once

#include "engine/scene/Component.h"
#include "game/platform/IAdvertService.h"

class LocalAdverts : public Component, public IAdvertService {
public:
    static constexpr float standInSeconds = 3;  // Unscaled, since the game is paused meanwhile.
    static constexpr const char* standInPath = "prefabs/ui/advertStandIn";

    void Init(const Config& config) override;
    void Start(std::function<void(bool, const std::string&)> started) override;
    bool IsSdkReady() const override { return ready; }
    void LoadFullScreenVideoAd(const FullScreenSlot& slot, std::shared_ptr<IAdvertLoadListener> listener) override;
    void LoadRewardVideoAd(const RewardSlot& slot, std::shared_ptr<IAdvertLoadListener> listener) override;

private:
    class StandIn;

    Routine Started(std::function<void(bool, const std::string&)> started);
    Routine Loaded(std::shared_ptr<IAdvertLoadListener> listener);
    Routine Play(std::shared_ptr<IAdvertShowListener> listener);

    bool ready = false;
};
