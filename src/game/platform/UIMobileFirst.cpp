/*
 * Chains the platform's answers with coroutines. A public call either returns an unsettled answer
 * that a routine will settle, or starts a routine that waits on such an answer; copies of an
 * answer share one state, which is how both sides see the result. The usual path runs from
 * LoginAndAnti through FindProfile, with SignInInteractively as its fallback, to StartCompliance,
 * and ComplianceResult may start it over. The routines are static and reach the screen only
 * through instance, because they can outlast it.
 */
#include "game/platform/UIMobileFirst.h"

#include "game/core/Core.h"
#include "game/platform/PlatformServices.h"
#include "game/platform/PlatformSettings.h"

REGISTER_COMPONENT(UIMobileFirst);

namespace {

// Path of the tick mark below this component's own object; TickClick finds it by these node names,
// so renaming them in the layout breaks the box.
constexpr const char* tickPath = "login/arror/gou";

}  // namespace

void UIMobileFirst::Describe(Fields<UIMobileFirst>& fields) {
    fields.Add("loginNode", &UIMobileFirst::loginNode)
        .Add("loginBtn", &UIMobileFirst::loginBtn)
        .Add("arrorBtn", &UIMobileFirst::arrorBtn)
        .Add("webBtn", &UIMobileFirst::webBtn)
        .Add("waringNode", &UIMobileFirst::waringNode);
}

Routine UIMobileFirst::StartUp() {
    co_await NextFrame();
    // The title is requested before any platform call, so a slow or failing sign-in cannot hold it
    // up.
    Scenes::Load(titleScene);

    // Each of the three buttons may be missing from the layout.
    if (arrorBtn) arrorBtn->pointerClick = {this, &UIMobileFirst::TickClick};
    if (loginBtn) loginBtn->pointerClick = {this, &UIMobileFirst::LoginClick};
    if (webBtn) webBtn->pointerClick = {this, &UIMobileFirst::WebClick};

    const std::string& clientId = PlatformSettings::Get().clientId;
    const Ref<ISignInService> service = PlatformServices::SignIn();
    // The order matters: the service is initialised first, and the callback is set before the
    // sign-in starts, since that leads to StartCompliance and an early result would otherwise find
    // no receiver.
    service->Init(clientId);
    service->InitCompliance({.showSwitchAccount = true, .useAgeRange = true, .gameId = clientId});
    service->SetComplianceCallback(&UIMobileFirst::ComplianceResult);
    PlatformLoginAndAnti();
}

// Returns at once with an answer that is usually still open; callers must wait for Settled before
// they read it.
PlatformAnswer<UIMobileFirst::Profile> UIMobileFirst::GetPlatformInfo() {
    PlatformAnswer<Profile> result;
    PlatformServices::Run(FindProfile(result));
    return result;
}

PlatformAnswer<UIMobileFirst::Profile> UIMobileFirst::platformLogin() {
    PlatformAnswer<Profile> result;
    PlatformServices::Run(SignInInteractively(result));
    return result;
}

void UIMobileFirst::PlatformLoginAndAnti() {
    PlatformServices::Run(LoginAndAnti());
}

void UIMobileFirst::Relogin() {
    PlatformServices::Run(ReloginAndAnti());
}

Routine UIMobileFirst::FindProfile(PlatformAnswer<Profile> result) {
    const Ref<ISignInService> service = PlatformServices::SignIn();
    const PlatformAnswer<std::string> token = service->CurrentAccessToken();
    // The answer is captured by value, so the condition has its own copy to test on each check
    // while the routine is suspended.
    co_await Until([token] { return token.Settled(); });
    // Both the token and the profile are needed. A token whose profile cannot be had counts as not
    // signed in, and falls through to the interactive sign-in below.
    if (token.Succeeded()) {
        const PlatformAnswer<Profile> profile = service->CurrentProfile();
        co_await Until([profile] { return profile.Settled(); });
        if (profile.Succeeded()) {
            // The identifier is the player's own, and stays out of the log.
            Log::Info("A player is signed in at the game platform.");
            result.Succeed(*profile.Value());
            co_return;
        }
    }
    Log::Info("当前未登录");
    const PlatformAnswer<Profile> login = platformLogin();
    co_await Until([login] { return login.Settled(); });
    if (login.Succeeded()) {
        result.Succeed(*login.Value());
    } else {
        // Passes on the interactive sign-in's code; the failure of the earlier quiet lookup is not
        // reported.
        result.Fail(login.ErrorCode());
    }
}

Routine UIMobileFirst::SignInInteractively(PlatformAnswer<Profile> result) {
    const Ref<ISignInService> service = PlatformServices::SignIn();
    const PlatformAnswer<std::string> token = service->SignIn();
    co_await Until([token] { return token.Settled(); });
    // Holds the code of the step that failed: the token's if the sign-in failed, or the profile's
    // if the sign-in went well but the fetch did not.
    int code = token.ErrorCode();
    if (token.Succeeded()) {
        const PlatformAnswer<Profile> profile = service->FetchProfile();
        co_await Until([profile] { return profile.Settled(); });
        if (profile.Succeeded()) {
            result.Succeed(*profile.Value());
            co_return;
        }
        code = profile.ErrorCode();
    }
    if (code == ISignInService::cancelledCode) Log::Info("登录取消");
    // A cancelled sign-in settles as a failure too. Were the answer left open, the routines
    // waiting on it would never go on.
    result.Fail(code);
}

Routine UIMobileFirst::LoginAndAnti() {
    const PlatformAnswer<Profile> info = GetPlatformInfo();
    co_await Until([info] { return info.Settled(); });
    // A failure ends the attempt without showing the panel, unlike in ReloginAndAnti, which
    // follows a press of the sign-in button.
    if (info.Succeeded()) StartCompliance(*info.Value());
}

Routine UIMobileFirst::ReloginAndAnti() {
    const PlatformAnswer<Profile> login = platformLogin();
    co_await Until([login] { return login.Settled(); });
    if (login.Succeeded()) {
        StartCompliance(*login.Value());
    } else if (instance) {
        // The screen may be gone by now, and then there is no panel to show.
        GObjectExtensions::SetSelfActive(instance->loginNode, true);
    }
}

// A failure here ends the operation that asked, and nothing more.
void UIMobileFirst::StartCompliance(const Profile& profile) {
    try {
        PlatformServices::SignIn()->StartCompliance(profile.openid);
    } catch (const std::exception& error) {
        Log::Warning("The platform's play-time rules did not start: {}", error.what());
    }
}

// Static, so it can be called after the screen is gone.
void UIMobileFirst::ComplianceResult(int code, const std::string& extra) {
    Log::Info("platform : code :{} extra: {}", code, extra);
    if (code != ISignInService::mayPlayCode) {
        // Runs the whole chain again, beginning with the lookup of a current token, and so may end
        // in this callback once more.
        PlatformLoginAndAnti();
        return;
    }
    // Only before play has begun: elsewhere the title would come up in mid-run, without the run being reset.
    const std::string& scene = Scenes::Current();
    // With mayPlayCode, an answer during "FirstScreen" or "StartScene" loads the title; in a scene
    // of any other name it is only logged.
    if (scene == sceneName || scene == titleScene) {
        Scenes::Load(titleScene);
    } else {
        Log::Info("The platform lets the player play; the game is already under way in {}.", scene);
    }
}

// A click clears the warning whichever way the box turns. Starting from unread, the first click
// shows the tick and the second hides it.
void UIMobileFirst::TickClick() {
    GObjectExtensions::SetSelfActive(waringNode, false);
    isRead = !isRead;
    GObjectExtensions::SetSelfActive(GetTransform()->Find(tickPath), isRead);
}

// Without the tick it shows the warning and signs nobody in. With it, the panel is hidden before
// the sign-in begins, and ReloginAndAnti brings it back if that fails.
void UIMobileFirst::LoginClick() {
    if (!isRead) {
        GObjectExtensions::SetSelfActive(waringNode, true);
        return;
    }
    GObjectExtensions::SetSelfActive(loginNode, false);
    Relogin();
}

void UIMobileFirst::WebClick() {
    const std::string& address = PlatformSettings::Get().webPage;
    // An absent setting reads as empty, and then no browser is opened.
    if (address.empty()) {
        Log::Info("No page is set for the agreement in this build.");
        return;
    }
    Application::OpenWebPage(address);
}
