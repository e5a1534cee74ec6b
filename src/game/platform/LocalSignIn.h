// The sign-in where no game platform is at hand: nobody is signed in, and an interactive sign-in fails, each on the
// next frame. It makes up no account, and says in the log that it is local.
#pragma once

#include "engine/scene/Component.h"
#include "game/platform/ISignInService.h"

class LocalSignIn : public Component, public ISignInService {
public:
    // Of a failed sign-in: there is no platform to sign in at. Not the code of a cancelled one.
    static constexpr int noPlatformCode = 1;

    void Init(const std::string& clientId) override;
    PlatformAnswer<std::string> CurrentAccessToken() override { return FailLater<std::string>(); }
    PlatformAnswer<Profile> CurrentProfile() override { return FailLater<Profile>(); }
    PlatformAnswer<std::string> SignIn() override { return FailLater<std::string>(); }
    PlatformAnswer<Profile> FetchProfile() override { return FailLater<Profile>(); }

    void InitCompliance(const ComplianceConfig& config) override;
    void SetComplianceCallback(ComplianceCallback callback) override;
    void StartCompliance(const std::string& openid) override;

private:
    template <class T>
    PlatformAnswer<T> FailLater() {
        PlatformAnswer<T> answer;
        StartRoutine(Fail(answer));
        return answer;
    }

    template <class T>
    Routine Fail(PlatformAnswer<T> answer) {
        co_await NextFrame();
        answer.Fail(noPlatformCode);
    }
};
