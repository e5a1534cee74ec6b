/*
 * Plays through the advert life cycle with routines on this component. Each load ignores its slot
 * and hands the listener a new StandIn, whose Show starts Play here, and Play then drives the show
 * listener. Start must have run for a frame before IsSdkReady is true, though loading does not
 * check it.
 */
#include "game/platform/LocalAdverts.h"

#include "engine/Scripting.h"
#include "engine/ui/Label.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(LocalAdverts);

namespace {

constexpr const char* countdownPath = "main/countdown";

}  // namespace

// What a load hands over: no video, only the right to put up the labelled screen.
class LocalAdverts::StandIn : public IVideoAdvert {
public:
    explicit StandIn(Ref<LocalAdverts> owner) : owner(owner) {}

    void SetShowListener(std::shared_ptr<IAdvertShowListener> showListener) override { listener = showListener; }
    void SetPlayAgain(std::shared_ptr<IAdvertShowListener>, std::shared_ptr<IAdvertPlayAgainController>) override {}
    // Once: the screen that it puts up covers the view that asked.
    void Show() override {
        // The exchange comes last, so a call refused for a missing owner or a disposed advert does
        // not use up the one showing.
        if (!owner || disposed || std::exchange(shown, true)) return;
        // The routine belongs to the owner, so disposing of the advert midway does not stop it.
        owner->StartRoutine(owner->Play(listener));
    }
    void Dispose() override { disposed = true; }
    AdvertMediationInfo Mediation() const override { return {}; }

private:
    Ref<LocalAdverts> owner;
    std::shared_ptr<IAdvertShowListener> listener;
    bool disposed = false, shown = false;
};

void LocalAdverts::Init(const Config&) {
    Log::Info(
        "Adverts are local: no advertising service is at hand, so a plainly labelled stand-in takes the place "
        "of a video.");
}

void LocalAdverts::Start(std::function<void(bool, const std::string&)> started) {
    StartRoutine(Started(std::move(started)));
}

void LocalAdverts::LoadFullScreenVideoAd(const FullScreenSlot&, std::shared_ptr<IAdvertLoadListener> listener) {
    StartRoutine(Loaded(std::move(listener)));
}

void LocalAdverts::LoadRewardVideoAd(const RewardSlot&, std::shared_ptr<IAdvertLoadListener> listener) {
    StartRoutine(Loaded(std::move(listener)));
}

Routine LocalAdverts::Started(std::function<void(bool, const std::string&)> started) {
    co_await NextFrame();
    // Set before the callback, which therefore already sees the service as ready.
    ready = true;
    if (started) started(true, "local stand-in");
}

Routine LocalAdverts::Loaded(std::shared_ptr<IAdvertLoadListener> listener) {
    co_await NextFrame();
    if (listener) listener->OnAdLoad(std::make_shared<StandIn>(this));
}

// Taking the listener by value keeps it alive in the routine after the advert is gone. Without a
// screen or label, the wait and the reports still take place.
Routine LocalAdverts::Play(std::shared_ptr<IAdvertShowListener> listener) {
    const Ref<SceneObject> screen = Templates::Spawn(standInPath, GetTransform());
    const Ref<Transform> countdown = screen ? screen->GetTransform()->Find(countdownPath) : nullptr;
    const Ref<Label> label = countdown ? countdown->GetComponent<Label>() : nullptr;
    if (listener) listener->OnAdShow();
    // With standInSeconds at 3, the label reads 3, 2, 1 for a second each, and the screen goes
    // before a 0 would appear.
    for (int left = static_cast<int>(standInSeconds); left > 0; --left) {
        if (label) label->SetText(std::to_string(left));
        co_await UnscaledSeconds(1);
    }
    if (screen) screen->Destroy();
    if (listener) {
        listener->OnVideoComplete();
        listener->OnAdClose();
    }
}
