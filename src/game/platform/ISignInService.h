// The game platform's sign-in and its play-time rules for minors, as far as the first screen uses them. Every answer
// comes on a later frame, on the main thread; a service lives on an object kept across scenes, so that its answers
// outlive the first screen.
#pragma once

#include <functional>
#include <string>

#include "game/platform/PlatformAnswer.h"

class ISignInService {
public:
    struct Profile {
        std::string openid;
    };

    struct ComplianceConfig {
        bool showSwitchAccount = true;
        bool useAgeRange = true;
        std::string gameId;
    };

    // A code and an extra text.
    using ComplianceCallback = std::function<void(int, const std::string&)>;

    static constexpr int cancelledCode = 80002;  // The player closed the interactive sign-in.
    static constexpr int mayPlayCode = 500;      // Of compliance: the player may play.

    virtual ~ISignInService() = default;

    virtual void Init(const std::string& clientId) = 0;
    // Fails when nobody is signed in.
    virtual PlatformAnswer<std::string> CurrentAccessToken() = 0;
    virtual PlatformAnswer<Profile> CurrentProfile() = 0;
    // Shows the platform's own sign-in; fails with the platform's code.
    virtual PlatformAnswer<std::string> SignIn() = 0;
    virtual PlatformAnswer<Profile> FetchProfile() = 0;

    virtual void InitCompliance(const ComplianceConfig& config) = 0;
    // Every later result of compliance reaches the callback.
    virtual void SetComplianceCallback(ComplianceCallback callback) = 0;
    // The service runs its own checks and screens, and ends by calling the callback.
    virtual void StartCompliance(const std::string& openid) = 0;
};
