/*
 * Takes the first screen from its opening through the sign-in and its panel to the compliance
 * check and the codes that come back from it. The first test runs on the local sign-in; the others
 * install ScriptedSignIn before the scene loads, so the screen meets it from its first frame.
 * Scripted answers arrive a frame late, which is why steps follow the actions.
 */
#include "ScriptedServices.h"
#include "game/core/Core.h"
#include "game/platform/UIMobileFirst.h"
#include "game/ui/menus/UIStartScene.h"
#include "support/EngineTest.h"

namespace {

class FirstScreenTest : public EngineTest {
protected:
    // The first screen as the program opens it, with the sign-in that the test has set up.
    void OpenFirstScreen() { Scenes::Load(UIMobileFirst::sceneName); }

    // The screen, kept on after it has asked for the title, so that its panel can be used.
    Ref<UIMobileFirst> KeepFirstScreen() {
        OpenFirstScreen();
        Step();
        const auto screen = Scenes::Find<UIMobileFirst>();
        // The title replaces the scene in the third frame and would take the screen with it. One
        // frame after loading is late enough to find the screen and early enough to keep it.
        screen->GetSceneObject()->KeepAcrossScenes();
        Step(10);
        return screen;
    }

    // Calls the handler directly with a blank event, so nothing lying over the panel, such as the
    // title, can catch the click.
    static void Click(Ref<UIMobileFirst> screen, std::string_view path) {
        screen->GetTransform()->Find(path)->GetComponent<UIEventListenItem>()->pointerClick(PointerEvent{});
    }
    static bool Shown(Ref<UIMobileFirst> screen, std::string_view path) {
        return screen->GetTransform()->Find(path)->ActiveInHierarchy();
    }
};

}  // namespace

TEST_F(FirstScreenTest, TheTitleComesOneFrameInAndTheLocalSignInSaysOnceThatNobodyIsSignedIn) {
    OpenFirstScreen();
    Step(2);
    EXPECT_EQ(Scenes::Current(), UIMobileFirst::sceneName);
    Step();
    EXPECT_EQ(Scenes::Current(), UIMobileFirst::titleScene);
    EXPECT_TRUE(Scenes::Find<UIStartScene>());

    // Many frames more, so that a second attempt to sign in would show up as a second line in the
    // log.
    Step(30);
    EXPECT_EQ(Logged("当前未登录"), 1);
    EXPECT_EQ(Logged("登录取消"), 0);
    EXPECT_EQ(Logged("platform : code"), 0) << "compliance never starts";
    // Without its first letter the search finds both "Error" and "error".
    EXPECT_EQ(Logged("rror"), 0);
}

TEST_F(FirstScreenTest, WhoeverSignsInIsCheckedOnceAndTheirIdentifierStaysOutOfTheLog) {
    struct Case {
        const char* what;
        std::string signedIn;
        int signInCode;
        bool checked;
        int notSignedInLines, cancelledLines;
    };
    const Case cases[] = {
        {"signed in already", "openid-of-the-player", 0, true, 0, 0},
        {"signs in at once", "", 0, true, 1, 0},
        {"cancels the sign-in", "", ISignInService::cancelledCode, false, 1, 1},
        {"cannot sign in", "", 7, false, 1, 0},
    };
    // The log runs on through all rows, so the line counts are compared with those before the row.
    // The identifier is searched for in the whole log, since it may not appear at any time.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto service = ScriptedSignIn::Install();
        // Set before the screen opens, because the first question about a token already depends on
        // it.
        service->signedIn = test.signedIn;
        service->signInCode = test.signInCode;
        const int notSignedIn = Logged("当前未登录"), cancelled = Logged("登录取消");
        OpenFirstScreen();
        Step(20);
        EXPECT_EQ(service->compliancesStarted.size(), test.checked ? 1u : 0u);
        EXPECT_EQ(service->signIns, test.signedIn.empty() ? 1 : 0) << "the interactive sign-in opens by itself";
        EXPECT_EQ(Logged("当前未登录") - notSignedIn, test.notSignedInLines);
        EXPECT_EQ(Logged("登录取消") - cancelled, test.cancelledLines);
        EXPECT_EQ(Logged("openid-of-the-player"), 0);
    }
}

TEST_F(FirstScreenTest, ThePanelWantsTheAgreementTickedAndTriesAgainAfterAFailedSignIn) {
    const auto service = ScriptedSignIn::Install();
    service->signInCode = 7;
    const auto screen = KeepFirstScreen();
    // The screen has tried once by itself and failed with code 7, so the counts below start from
    // 1.
    ASSERT_EQ(service->signIns, 1);

    Click(screen, "login/signIn");
    EXPECT_TRUE(Shown(screen, "warning"));
    EXPECT_EQ(service->signIns, 1) << "nothing starts while the box is not ticked";

    Click(screen, "login/arror");
    EXPECT_FALSE(Shown(screen, "warning"));
    EXPECT_TRUE(screen->IsRead() && Shown(screen, "login/arror/gou"));
    // The box toggles: this second click clears it and the third leaves it ticked for the sign-in.
    Click(screen, "login/arror");
    EXPECT_FALSE(screen->IsRead() || Shown(screen, "login/arror/gou"));
    Click(screen, "login/arror");

    Click(screen, "login/signIn");
    // The panel hides while the sign-in is under way and returns only if that fails.
    EXPECT_FALSE(Shown(screen, "login"));
    Step(5);
    EXPECT_EQ(service->signIns, 2);
    EXPECT_TRUE(Shown(screen, "login")) << "a failed sign-in shows the panel again";
    EXPECT_TRUE(service->compliancesStarted.empty());

    service->signInCode = 0;
    Click(screen, "login/signIn");
    Step(5);
    EXPECT_FALSE(Shown(screen, "login"));
    EXPECT_EQ(service->compliancesStarted, std::vector<std::string>{service->signingIn});
}

TEST_F(FirstScreenTest, ComplianceLetsThePlayerOntoTheTitleOnlyBeforePlayAndOtherwiseSignsInAgain) {
    const auto service = ScriptedSignIn::Install();
    service->signedIn = "openid-of-the-player";
    OpenFirstScreen();
    Step(10);
    ASSERT_TRUE(service->callback);

    // On the title, the title comes again.
    const Ref<UIStartScene> title = Scenes::Find<UIStartScene>();
    service->callback(ISignInService::mayPlayCode, "");
    Step();
    EXPECT_FALSE(title) << "the title was not loaded again";
    EXPECT_EQ(Scenes::Current(), UIMobileFirst::titleScene);

    // In a run, nothing changes: the counters of the floor stay as they were.
    Scenes::Load("FirstFloor");
    Step(5);
    // A floor loaded anew would not keep this 3, so it reveals a reload that the scene name would
    // hide.
    GGameState::SetCurrentGameRoomIndex(3);
    service->callback(ISignInService::mayPlayCode, "");
    Step(5);
    EXPECT_EQ(Scenes::Current(), "FirstFloor");
    EXPECT_EQ(GGameState::CurrentGameRoomIndex(), 3);

    // Any other code signs in again, at once.
    const int asked = service->tokensAsked;
    service->callback(1005, "too late in the day");
    EXPECT_EQ(Logged("platform : code :1005 extra: too late in the day"), 1);
    Step(5);
    EXPECT_EQ(service->tokensAsked, asked + 1);
    EXPECT_EQ(service->compliancesStarted.size(), 2u);
}
