// The screen that the program opens with. One frame in it asks for the title, and in the background signs the player
// in at the game platform and starts the platform's play-time rules for minors; play never waits for either. Its small
// panel has an agreement tick box, a sign-in button and a button that opens the agreement's page.
//
// The sign-in outlives the screen: its routines run on the platform services' object, which is kept across scenes.
#pragma once

#include "game/platform/ISignInService.h"
#include "game/ui/base/UIEventListenItem.h"

class UIMobileFirst : public Component {
public:
    using Profile = ISignInService::Profile;

    static constexpr const char* titleScene = "StartScene";
    static constexpr const char* sceneName = "FirstScreen";

    static void Describe(Fields<UIMobileFirst>& fields);

    // The profile of the player already signed in, or else of an interactive sign-in. A failed answer means none.
    static PlatformAnswer<Profile> GetPlatformInfo();
    // An interactive sign-in, then the profile.
    static PlatformAnswer<Profile> platformLogin();
    // Sign-in, then compliance for whoever signed in.
    static void PlatformLoginAndAnti();
    // An interactive sign-in, then compliance, or the panel again.
    static void Relogin();
    // Of compliance: 500 lets the player play, and anything else signs in again.
    static void ComplianceResult(int code, const std::string& extra);

    bool IsRead() const { return isRead; }

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { StartRoutine(StartUp()); }

    Routine StartUp();
    void TickClick();
    void LoginClick();
    void WebClick();

    static Routine FindProfile(PlatformAnswer<Profile> result);
    static Routine SignInInteractively(PlatformAnswer<Profile> result);
    static Routine LoginAndAnti();
    static Routine ReloginAndAnti();
    static void StartCompliance(const Profile& profile);

    static inline Ref<UIMobileFirst> instance;

    Ref<Transform> loginNode;
    Ref<UIEventListenItem> loginBtn, arrorBtn, webBtn;
    Ref<Transform> waringNode;
    bool isRead = false;
};
