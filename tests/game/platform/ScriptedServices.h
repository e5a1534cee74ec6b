// Platform services that a test scripts: each answers on the next frame, as it was told to, and records what it was
// asked. Installed in place of the local ones on the platform services' object.
#pragma once

#include "game/platform/PlatformServices.h"
#include "support/EngineTest.h"

// Being a component gives it routines, and with them the frame between a question and its answer.
class ScriptedSignIn : public Component, public ISignInService {
public:
    // Adds a new component on each call, so counters start at 0 and settings at their defaults
    // even when one test installs it several times.
    static Ref<ScriptedSignIn> Install() {
        const auto service = PlatformServices::Get()->GetSceneObject()->AddComponent<ScriptedSignIn>();
        PlatformServices::Use(Ref<ISignInService>(service));
        return service;
    }

    // Who is signed in already; empty for nobody.
    std::string signedIn;
    // Of the interactive sign-in: 0 signs this player in, anything else fails with that code.
    int signInCode = 0;
    std::string signingIn = "openid-of-the-player";

    // The first counts questions about a present sign-in, the second the interactive ones; tests
    // tell the two paths apart by them.
    int tokensAsked = 0, signIns = 0;
    std::vector<std::string> compliancesStarted;
    ComplianceCallback callback;

    void Init(const std::string&) override {}
    // With nobody signed in the answer fails with code 1, and the token text is dropped.
    PlatformAnswer<std::string> CurrentAccessToken() override {
        ++tokensAsked;
        return Later<std::string>(signedIn.empty() ? 1 : 0, "token");
    }
    PlatformAnswer<Profile> CurrentProfile() override { return Later<Profile>(0, {signedIn}); }
    // The player counts as signed in at once, though the caller learns of it a frame later. With a
    // code such as 7, signedIn stays as it was.
    PlatformAnswer<std::string> SignIn() override {
        ++signIns;
        if (signInCode == 0) signedIn = signingIn;
        return Later<std::string>(signInCode, "token");
    }
    PlatformAnswer<Profile> FetchProfile() override { return Later<Profile>(0, {signingIn}); }
    void InitCompliance(const ComplianceConfig&) override {}
    void SetComplianceCallback(ComplianceCallback call) override { callback = std::move(call); }
    // Only records the identifier. No verdict follows by itself; the test gives it by calling the
    // stored callback.
    void StartCompliance(const std::string& openid) override { compliancesStarted.push_back(openid); }

private:
    template <class T>
    PlatformAnswer<T> Later(int code, T value) {
        // The caller receives the answer still open, while the routine settles its own copy, so
        // this relies on copies sharing one outcome.
        PlatformAnswer<T> answer;
        StartRoutine(Settle(answer, code, std::move(value)));
        return answer;
    }

    // The parameters are taken by value because the routine outlives the call that started it;
    // references would dangle after the wait.
    template <class T>
    Routine Settle(PlatformAnswer<T> answer, int code, T value) {
        co_await NextFrame();
        if (code == 0) {
            answer.Succeed(std::move(value));
        } else {
            answer.Fail(code);
        }
    }
};

// A loaded advert that shows nothing; the test plays the service's part through its listener.
class ScriptedAdvert : public IVideoAdvert {
public:
    void SetShowListener(std::shared_ptr<IAdvertShowListener> showListener) override { listener = showListener; }
    void SetPlayAgain(std::shared_ptr<IAdvertShowListener>, std::shared_ptr<IAdvertPlayAgainController>) override {}
    void Show() override { ++shows; }
    void Dispose() override { disposed = true; }
    AdvertMediationInfo Mediation() const override { return {}; }

    // Null until SetShowListener is called. Tests call it directly to report showing, skipping or
    // closing.
    std::shared_ptr<IAdvertShowListener> listener;
    int shows = 0;
    bool disposed = false;
};

class ScriptedAdverts : public Component, public IAdvertService {
public:
    static Ref<ScriptedAdverts> Install() {
        const auto service = PlatformServices::Get()->GetSceneObject()->AddComponent<ScriptedAdverts>();
        PlatformServices::Use(Ref<IAdvertService>(service));
        return service;
    }

    bool startsWell = true, loads = true;
    // One entry for each load that succeeded, in order, so back() is the newest advert.
    std::vector<std::shared_ptr<ScriptedAdvert>> loaded;

    void Init(const Config&) override {}
    void Start(std::function<void(bool, const std::string&)> started) override { StartRoutine(Started(started)); }
    bool IsSdkReady() const override { return ready; }
    // Full-screen and reward adverts take the same path, and the slot makes no difference.
    void LoadFullScreenVideoAd(const FullScreenSlot&, std::shared_ptr<IAdvertLoadListener> listener) override {
        StartRoutine(Load(listener));
    }
    void LoadRewardVideoAd(const RewardSlot&, std::shared_ptr<IAdvertLoadListener> listener) override {
        StartRoutine(Load(listener));
    }

private:
    Routine Started(std::function<void(bool, const std::string&)> started) {
        co_await NextFrame();
        // Set before the callback, so that code which loads an advert from inside it already finds
        // the service ready.
        ready = startsWell;
        started(startsWell, "scripted");
    }

    Routine Load(std::shared_ptr<IAdvertLoadListener> listener) {
        co_await NextFrame();
        // Read after the wait, so a change to loads also affects a request made earlier in the
        // same frame.
        if (!loads) {
            listener->OnError(2, "nothing to show");
            co_return;
        }
        loaded.push_back(std::make_shared<ScriptedAdvert>());
        listener->OnAdLoad(loaded.back());
    }

    bool ready = false;
};
