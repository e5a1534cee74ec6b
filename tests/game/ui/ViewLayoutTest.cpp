// Every view, in both languages and at the narrowest and widest screens: each text fits its box and each part lies on
// the screen. With SCRAPHEART_VIEW_PICTURES naming a folder, it also leaves a picture of each there.

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/GameInit.h"
#include "game/core/data/GAssetMgr.h"
#include "game/levels/GCameraMotion.h"
#include "game/levels/GameCollectTool.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RolePackage.h"
#include "game/ui/base/UIBase.h"
#include "game/ui/base/UICamera.h"
#include "game/ui/base/UIEventListenItem.h"
#include "game/ui/base/UIinternationalLan.h"
#include "game/ui/hud/UIEnemyTipArrow.h"
#include "game/ui/menus/UIGameAllOver.h"
#include "game/ui/menus/UIStartScene.h"
#include "game/ui/popups/TextDesStu.h"
#include "game/ui/teach/UITeachView.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace {

// One screen to lay the views out on. The name ends up in the test names and in the picture files,
// and the window is the size the engine is set up with.
struct Shape {
    const char* name;
    Vector2 window;
};

}  // namespace

// Google Test builds a new fixture for every test and shape, so each run has an engine with its
// own window size. The tests bring a view up and hand its root to Check, which does the measuring.
class ViewLayoutTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    // The parameter can be read this early because Google Test sets it before it constructs the
    // fixture.
    ViewLayoutTest() : GameTest(SetupFor(GetParam())) {}

    // Static, because it runs before the base class is constructed, when no member of the fixture
    // can be used yet.
    static EngineSetup SetupFor(const Shape& shape) {
        EngineSetup setup = DefaultSetup();
        setup.windowSize = shape.window;
        return setup;
    }

    // Switches the language of a running scene. The code is set first, so that whatever looks up a
    // text in answer to the refresh or to the message gets the new language.
    void SetLanguage(const std::string& code) {
        GAssetMgr::SetIntCode(code);
        // Inactive labels are refreshed as well, so a view that is opened later does not keep the
        // language it was built in.
        for (const auto label : Scenes::FindAll<UIinternationalLan>(Inactive::Include)) label->UpdateText();
        MessageCenter::MessageDispatch("ChangeLanguage", {code});
        // Lets the frame loop run after the change, before a caller measures anything.
        Step(2);
    }

    // The path starts below the UI camera, and the node it names must carry the UIBase itself.
    static Ref<UIBase> View(std::string_view path) {
        return UICamera::mCamera->GetTransform()->Find(path)->GetComponent<UIBase>();
    }

    // Looks at what is shown under `root`, in both languages.
    void Check(const std::string& name, Ref<Transform> root) {
        // English comes last, so a test goes on in English after each Check. The loop variable is
        // a std::string so that the names below can be joined with plus.
        for (const std::string language : {"CN", "EN"}) {
            SetLanguage(language);
            // For example "title", "EN" and the 21x9 shape give "title_EN_21x9", which serves both
            // as the trace of a failure and as the name of the picture.
            const std::string picture = name + "_" + language + "_" + GetParam().name;
            SCOPED_TRACE(picture);
            CheckFits(root);
            // Without the variable getenv returns null, and only the checks run. The picture is
            // taken after them, and as they use EXPECT, a view that fails still leaves its
            // picture.
            if (const char* folder = std::getenv("SCRAPHEART_VIEW_PICTURES"))
                Screenshot(std::filesystem::path(folder) / (picture + ".png"));
        }
    }

    // In English, where they are longest.
    // In the first room: walks down to the rifle's table below the start and takes its gun.
    void TakeTheFirstGun() {
        // Puts the player at a fixed spot, from which holding the stick straight down leads to the
        // gun.
        RoleInfoMgr::GetMainPlayer()->SetRoleWorldPos({14.2f, 12.1f, 0.121f});
        HoldMove({0, -1});
        // A failed assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on to measure a
        // display without a gun.
        ASSERT_TRUE(StepUntil([] {
            const auto package = RoleInfoMgr::GetMainPlayer()->GetComponent<RolePackage>();
            return package && package->CurrentHandGun();
        }));
        // The stick stays held until it is released, so without this the player would walk on
        // while the caller measures.
        ReleaseMove();
    }

    // In the tutorial, with nothing stored: takes the first item and opens the role panel, where the guide starts.
    void OpenThePanelOnTheTutorialsFirstItem() {
        // Cleared before the scene is loaded, so that the tutorial starts without what an earlier
        // test stored.
        GameInit::ClearGameAsset();
        Scenes::Load("TeachScene");
        Step(4);
        // Sets the player right on the item instead of walking there. The pick-up itself is left
        // to the game, and the wait below ends once the package holds something.
        for (const auto item : Scenes::FindAll<GProsthesisAbs>()) {
            if (item->ID == "ghostRounds")
                RoleInfoMgr::GetMainPlayer()->SetRoleWorldPos(item->GetTransform()->Position());
        }
        ASSERT_TRUE(StepUntil(
            [] { return !RoleInfoMgr::GetRolePackage(RoleInfoMgr::GetMainPlayerID())->Prosthesis().empty(); }));
        // Pressed only when the item is in the package, as the guide is about that item.
        PressKey(KeyCode::Tab);
        // Time for the panel and the guide to come up before the caller looks for them.
        StepSeconds(1.5f);
    }

    // Writes the worst case into the record of the run, so that the end views are measured with
    // the longest names and with wide numbers.
    static void FillTheRunWithTheLongestNames() {
        // Set before the lookups below, which return the text of the current language.
        GAssetMgr::SetIntCode("EN");
        // Keeps the longer of the stored text and the looked-up one, so repeated calls leave the
        // longest of all. Names of 5, 9 and 9 letters leave the first of the two with 9, as an
        // equal length does not replace it.
        const auto longest = [](const std::string& key, std::string& text) {
            if (const std::string name = GAssetMgr::GetIntStr(key); name.size() > text.size()) text = name;
        };
        // A reference, so that the writes land in the shared record and not in a copy.
        GameCollectTool& run = GameCollectTool::TargetGameCollectTool();
        for (const auto& item : GAssetMgr::AssetPrefabJsonData().proInfos)
            longest("goods_" + item.nameID + "_name", run.killerProsthesis);
        // Killer and player draw on the same list, so both end up with the longest nickname.
        for (const auto& role : GAssetMgr::AssetPrefabJsonData().roleInfos) {
            longest("role_" + role.nameID + "_nickname", run.killerName);
            longest("role_" + role.nameID + "_nickname", run.playerName);
        }
        run.killerToPlayerDamage = run.killerKillCount = run.playerKillEnemyCount = 9999;
        // The time played is the difference of the two: 86400 + 3599 = 89999, which in seconds is
        // 24 hours, 59 minutes and 59 seconds, so every part needs two digits.
        run.playerPlayGameDeathTime = run.playerPlayGameStartTime + 86400 + 3599;
    }

private:
    // What is read or tapped: it lies on the screen, its text fits its box, and it leaves the others' boxes alone.
    // Pictures of the backdrop may run off and lie under each other.
    static void CheckFits(Ref<Transform> root) {
        // Two canvas units of tolerance, turned into world units because all the boxes below are
        // in world units.
        const float slack = 2 * Canvas::WorldUnitsPerUnit();
        // The checks take the middle of the screen as the origin, so the screen reaches from minus
        // this to plus this on both axes.
        const Vector2 halfScreen = Canvas::ScreenSize() / 2.0f * Canvas::WorldUnitsPerUnit();
        std::vector<Ref<RectNode>> parts;
        for (const auto rect : root->GetComponentsInChildren<RectNode>()) {
            const auto label = rect->GetComponent<Label>();
            // A node counts when it listens for events or shows a text. Plain pictures and empty
            // labels drop out here, and so take no part in the checks below.
            const bool shown = rect->GetComponent<UIEventListenItem>() || (label && !label->Text().empty());
            if (shown && !InTheWorld(rect)) parts.push_back(rect);
        }
        for (const auto rect : parts) {
            const Bounds bounds = rect->WorldBounds();
            // EXPECT lets the loop go on, so one run names every part that is off the screen and
            // not just the first.
            EXPECT_TRUE(bounds.min.x >= -halfScreen.x - slack && bounds.max.x <= halfScreen.x + slack &&
                        bounds.min.y >= -halfScreen.y - slack && bounds.max.y <= halfScreen.y + slack)
                << rect->Path() << " runs off the screen";
            if (const auto label = rect->GetComponent<Label>()) {
                // DrawnSize is in canvas units and the box in world units, so the text is
                // converted before the two are compared.
                const Vector2 drawn = label->DrawnSize() * Canvas::WorldUnitsPerUnit(), box = bounds.Size();
                EXPECT_TRUE(drawn.x <= box.x + slack && drawn.y <= box.y + slack)
                    << rect->Path() << ": \"" << label->Text() << "\" needs " << drawn.x << " x " << drawn.y << " in "
                    << box.x << " x " << box.y << " world units";
            }
        }
        // Starting j after i takes each pair once: three parts give the pairs 0-1, 0-2 and 1-2,
        // and no part is compared with itself.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                // A node lies over its own ancestors by design, as a caption does over its button,
                // so such pairs are left out.
                if (Contains(parts[i], parts[j]) || Contains(parts[j], parts[i])) continue;
                Bounds a = parts[i]->WorldBounds(), b = parts[j]->WorldBounds();
                // An area that takes drags under the buttons on it.
                if (Encloses(a, b) || Encloses(b, a)) continue;
                // Shrinks one box by the slack on every side, so that neighbours which touch or
                // barely cross still pass. With a slack of 2, a box from 0 to 100 counts as 2 to
                // 98, and one that begins at 99 is clear of it. The enclosure test comes first
                // because it needs the full box.
                a.min += slack, a.max -= slack;
                EXPECT_FALSE(a.Overlaps(b)) << parts[i]->Path() << " overlaps " << parts[j]->Path();
            }
        }
    }

    // A canvas that is not on the screen has its place in the world, so the bounds of the screen
    // mean nothing for its parts. A node without a canvas above it counts as on the screen.
    static bool InTheWorld(Ref<RectNode> rect) {
        const auto canvas = rect->GetComponentInParents<Canvas>();
        return canvas && !canvas->OnScreen();
    }

    // Boxes are aligned with the axes, so the two opposite corners are enough to prove that the
    // whole box is inside.
    static bool Encloses(const Bounds& outer, const Bounds& inner) {
        return outer.Contains(inner.min) && outer.Contains(inner.max);
    }

    // Climbs from the inner node to the top of the tree. The climb starts at the node itself, so a
    // node also contains itself.
    static bool Contains(Ref<RectNode> outer, Ref<RectNode> inner) {
        for (auto node = inner->GetTransform(); node; node = node->Parent()) {
            if (node == outer->GetTransform()) return true;
        }
        return false;
    }
};

TEST_P(ViewLayoutTest, TheTitleAndTheMenusFitTheScreenInBothLanguages) {
    GameInit::ClearGameAsset();
    Scenes::Load("StartScene");
    Step(4);
    // Starts at the parent of the start scene's node, so that what stands beside that node is
    // checked too.
    Check("title", Scenes::Find<UIStartScene>()->GetTransform()->Parent());

    // Must come before the message, so that the end view finds the long names when it opens.
    FillTheRunWithTheLongestNames();
    MessageCenter::MessageDispatch("GameOverFinish");
    StepSeconds(0.5f);  // It punches in.
    Check("end", View("gameEndView")->GetTransform());
    // Each view is closed before the next one comes up, or it would still stand in the next
    // picture.
    View("gameEndView")->Close();
    MessageCenter::MessageDispatch("GameAllOver");
    // The wait is taken from the view's own fade time with a margin, so it still holds when the
    // fade is made longer or shorter.
    StepSeconds(UIGameAllOver::fadeSeconds + 0.2f);
    Check("victory", View("gameAllOver")->GetTransform());
    View("gameAllOver")->Close();

    View("gameSetting")->Open(UserViewSite::LAND);
    Check("pauseInTheFirstRoom", View("gameSetting")->GetTransform());
    // The same view again, opened for another site, so both forms of the pause menu are measured.
    View("gameSetting")->Open(UserViewSite::WARGAME);
    Check("pause", View("gameSetting")->GetTransform());
    View("settingView")->Open();
    Check("settings", View("settingView")->GetTransform());
    // The editor is reached as a player reaches it, by a tap on its button. Tap wants a place on
    // the screen, so the middle of the button's box is converted from world units.
    Tap(Canvas::WorldToScreen(
        RectNode::Of(*View("settingView")->GetTransform()->Find("main/layout/btn"))->WorldBounds().Center()));
    Step();
    Check("layoutEditor", UICamera::mCamera->GetTransform()->Find("MallocView"));
}

TEST_P(ViewLayoutTest, TheDisplayOfALevelItsTipsAndTheCurtainFitTheScreenInBothLanguages) {
    GameInit::ClearGameAsset();
    Scenes::Load("FirstFloor");
    // Waits for both: the player exists, and the loading curtain is off, so that the display is
    // what gets measured and pictured.
    ASSERT_TRUE(StepUntil([] {
        return RoleInfoMgr::GetMainPlayer() && !UICamera::mCamera->GetTransform()->Find("loading/main")->ActiveSelf();
    }));
    const auto canvas = UICamera::mCamera->GetTransform();
    // A gun in hand, and a boss on its way.
    ASSERT_NO_FATAL_FAILURE(TakeTheFirstGun());
    // Sent after the gun is taken, so that the gun's part and the boss's part of the display are
    // up together.
    MessageCenter::MessageDispatch("BossAppear");
    MessageCenter::MessageDispatch("BossHitted", {60.0f, 100.0f});
    StepSeconds(1.5f);
    Check("display", canvas->Find("hud"));

    // Both tips are asked for before the single wait below, one left of the middle and one right,
    // so they stand on the screen together and are also checked against each other.
    MessageCenter::MessageDispatch("ShowDesInfo",
                                   {Vector3(-1.5f, 0.5f, 0), GAssetMgr::GetIntStr("goods_ghostRounds_name"),
                                    GAssetMgr::GetIntStr("goods_ghostRounds_des")});
    MessageCenter::MessageDispatch("ShowTextDesInfo",
                                   {TextDesStu{.pos = {1.5f, 1, 0}, .des = GAssetMgr::GetIntStr("teach_proIntro")}});
    StepSeconds(0.6f);
    // Takes the whole canvas as root, so the tips are measured against the display that is still
    // up behind them.
    Check("tips", canvas);

    // Comes last, as nothing behind the curtain is measured after this.
    MessageCenter::MessageDispatch("LoadingControl", {true});
    Check("curtain", canvas->Find("loading"));
}

TEST_P(ViewLayoutTest, TheTutorialsGuideOverTheRolePanelFitsTheScreenInBothLanguages) {
    ASSERT_NO_FATAL_FAILURE(OpenThePanelOnTheTutorialsFirstItem());
    Check("tutorialGuide", UICamera::mCamera->GetTransform()->Find("UITeachView"));
}

TEST_P(ViewLayoutTest, TheTutorialsTipsOverTheRolePanelLeaveTheRobotsNameInSight) {
    ASSERT_NO_FATAL_FAILURE(OpenThePanelOnTheTutorialsFirstItem());
    // Fitting the item moves the guide on to the tip about the fitted item, which is the first of
    // the two tips checked below.
    RoleInfoMgr::GetRolePackage(RoleInfoMgr::GetMainPlayerID())->EquipPro("ghostRounds", 0);
    StepSeconds(1.5f);
    const auto canvas = UICamera::mCamera->GetTransform();
    const Ref<Transform> name = View("roleInfo")->GetTransform()->Find("main/name");
    const auto guide = canvas->Find("UITeachView")->GetComponent<UITeachView>();
    for (const bool closing : {false, true}) {
        // Runs once, at the start of the second round, and moves the guide from the fitted item's
        // tip to the closing one. The order false, true matters because nothing here takes the
        // guide back.
        if (closing) guide->IntroModeSel();
        for (const std::string language : {"CN", "EN"}) {
            SetLanguage(language);
            StepSeconds(2);  // The tip types itself in.
            SCOPED_TRACE(language + (closing ? ", the closing tip" : ", the fitted item's tip"));
            const Bounds tip = RectNode::Of(*canvas->Find("textDesInfo/main"))->WorldBounds();
            const Label& label = *name->GetComponent<Label>();
            Bounds text = RectNode::Of(*name)->WorldBounds();
            const Vector2 drawn = label.DrawnSize() * Canvas::WorldUnitsPerUnit();
            text.min = text.Center() - drawn / 2.0f, text.max = text.Center() + drawn / 2.0f;
            EXPECT_FALSE(tip.Overlaps(text)) << "the tip lies over \"" << label.Text() << "\"";
        }
    }
}

TEST_P(ViewLayoutTest, TheRolePanelAndTheMachineScreenFitTheScreenInBothLanguagesWhenFull) {
    GameInit::ClearGameAsset();
    Scenes::Load("FirstFloor");
    Step(4);
    const auto player = RoleInfoMgr::GetMainPlayer();
    const auto package = player->GetComponent<RolePackage>();
    const auto& items = GAssetMgr::AssetPrefabJsonData().proInfos;
    // Fills both halves of the panel, going round the list when it has fewer than 32 kinds. With
    // 12 kinds, i = 20 would spawn kind 20 % 12 = 8.
    for (int i = 0; i < 32; ++i) {
        const auto item = Templates::Spawn(items[i % items.size()].prefabPath)->GetComponent<GProsthesisAbs>();
        // Does by hand what a pick-up on the floor would do: the item learns its owner and its
        // package before it is taken.
        item->SetRoleProperty(player);
        item->SetRolePackage(package);
        item->PickUp();
        package->AddProsthesis(item);
        // The first 16 items stay carried. From then on each one added is followed by a fitting,
        // at sites 0 to 15, so the run ends with 16 carried and 16 fitted.
        if (i >= 16) package->EquipPro(item->ID, i - 16);
    }
    // The panel writes the names as it opens.
    for (const std::string language : {"CN", "EN"}) {
        // Must come before Open, as the names take the language of that moment. Check then goes
        // through both languages itself, so the panel is also seen after a change of language
        // while it is open.
        SetLanguage(language);
        View("roleInfo")->Open();
        Step(2);
        Check("rolePanelOpenedIn" + language, View("roleInfo")->GetTransform());
        // Closed so that the next round opens it anew and writes the names again.
        View("roleInfo")->Close();
    }

    // Both machines share one view, and the name in the message picks its mode. That is why the
    // path below stays the same while the name of the picture changes.
    for (const char* machine : {"decomposeMachine", "dismantleMachine"}) {
        MessageCenter::MessageDispatch("CtrUIViewByName", {machine, true});
        Step(2);
        Check(machine, View("dismantleMachine")->GetTransform());
        MessageCenter::MessageDispatch("CtrUIViewByName", {machine, false});
    }
}

// An arrow at the edge must not hide under what the display keeps at its edges, nor hide it, wherever its enemy is.
TEST_P(ViewLayoutTest, TheArrowsAtTheEdgeStayClearOfTheDisplay) {
    GameInit::ClearGameAsset();
    Scenes::Load("FirstFloor");
    ASSERT_TRUE(StepUntil([] { return bool(RoleInfoMgr::GetMainPlayer()); }));
    const auto player = RoleInfoMgr::GetMainPlayer();
    // A long row of hearts, a gun, the boss's bar and the pick-up button: all that the display can show at once.
    player->SetHeartMax(14);
    // Set after the maximum has been raised, so that all 14 hearts fit under it.
    player->SetHeart(14);
    ASSERT_NO_FATAL_FAILURE(TakeTheFirstGun());
    MessageCenter::MessageDispatch("BossAppear");
    MessageCenter::MessageDispatch("UserEnterViewSite", {UserViewSite::WARGAME});
    const auto hud = UICamera::mCamera->GetTransform()->Find("hud");
    // Switched on directly instead of by standing next to something that can be picked up.
    hud->Find("touchUI/main/pick")->GetSceneObject()->SetActive(true);
    StepSeconds(1.5f);

    constexpr int directions = 72;
    // Sets an enemy every 360 / 72 = 5 degrees round the camera, so i = 18 stands at 90 degrees.
    // At 30 units they are meant to be out of view, where an arrow points to them from the edge.
    for (int i = 0; i < directions; ++i) {
        const auto enemy = Make(R"({"tag": "Enemy", "components": {"RoleProperty": {"roleName": "scout"}}})");
        const Vector2 away = DirectionOf(360.0f * i / directions) * 30.0f;
        enemy->GetTransform()->SetPosition({GCameraMotion::GetCameraPos() + away, 0});
        // Announces each enemy in a message of its own, with a list of one.
        MessageCenter::MessageDispatch("EnemyBorn", {1, std::vector{enemy}});
    }
    Step();
    if (const char* folder = std::getenv("SCRAPHEART_VIEW_PICTURES"))
        Screenshot(std::filesystem::path(folder) / (std::string("arrows_") + GetParam().name + ".png"));

    const char* kept[]{"touchUI/main/status/hearts",
                       "touchUI/main/status/coins",
                       "touchUI/main/status/info/enemies",
                       "touchUI/main/pause",
                       "touchUI/main/role",
                       "touchUI/main/jump",
                       "touchUI/main/reload",
                       "touchUI/main/pick",
                       "gunInfo/main",
                       "bossInfo/main"};
    const Vector2 halfScreen = Canvas::ScreenSize() / 2.0f * Canvas::WorldUnitsPerUnit();
    const auto arrows = Scenes::FindAll<UIEnemyTipArrow>();
    // Without this the loop below would pass when there are no arrows at all. One arrow is
    // expected for each enemy.
    ASSERT_EQ(arrows.size(), directions);
    for (const auto tip : arrows) {
        // The component sits on the tip's root, and the arrow that moves and turns is its first
        // child.
        const auto arrow = RectNode::Of(*tip->GetTransform()->Child(0));
        ASSERT_TRUE(arrow->ActiveInHierarchy());
        // Points all over the arrow's box, where it is turned.
        const Bounds box = arrow->LocalBounds();
        std::vector<Vector2> points;
        // A quarter has an exact float value, so the loop reaches 1 without rounding error. Five
        // steps each way give 25 points, with the corners and edges among them.
        for (float u = 0; u <= 1; u += 0.25f) {
            for (float v = 0; v <= 1; v += 0.25f) {
                // Carries each point through the arrow's own rotation. The upright box round a
                // turned arrow would be larger than the arrow and report overlaps that are not
                // there.
                points.push_back(arrow->GetTransform()->ToWorld({glm::mix(box.min, box.max, Vector2(u, v)), 0}));
            }
        }
        const Bounds screen{-halfScreen, halfScreen};
        const std::string at =
            fmt::format("an arrow at ({:.0f}, {:.0f})", arrow->AnchoredPosition().x, arrow->AnchoredPosition().y);
        for (const Vector2 point : points) {
            EXPECT_TRUE(screen.Contains(point)) << at << " runs off the screen";
            for (const char* path : kept) {
                EXPECT_FALSE(RectNode::Of(*hud->Find(path))->WorldBounds().Contains(point))
                    << at << " lies over " << path;
            }
        }
    }
}

// Enemies are aimed at by touching or clicking them, so the buttons that act keep to the lower right corner, out of
// the field round the player where fights happen.
TEST_P(ViewLayoutTest, TheActionButtonsKeepToTheCorner) {
    GameInit::ClearGameAsset();
    Scenes::Load("FirstFloor");
    ASSERT_TRUE(StepUntil([] { return bool(RoleInfoMgr::GetMainPlayer()); }));
    const auto hud = UICamera::mCamera->GetTransform()->Find("hud");
    const char* buttons[]{"touchUI/main/jump", "touchUI/main/reload", "touchUI/main/keyItem/button", "skill/main/box"};
    // Switches on each button and everything above it up to the display's root, since one inactive
    // ancestor is enough to hide it. The climb ends at hud, so every path must lie below it.
    for (const char* path : buttons) {
        for (Ref<Transform> node = hud->Find(path); node != hud; node = node->Parent())
            node->GetSceneObject()->SetActive(true);
    }
    Step();

    const Vector2 halfScreen = Canvas::ScreenSize() / 2.0f * Canvas::WorldUnitsPerUnit();
    // From the left edge to 0.6 of the right half, and from 0.3 of the lower half up to the top.
    // With a half screen of 16 by 9 that is x from -16 to 9.6 and y from -2.7 to 9, which leaves
    // the buttons the right fifth and the strip along the bottom.
    const Bounds field{-halfScreen * Vector2(1, 0.3f), halfScreen * Vector2(0.6f, 1)};
    for (const char* path : buttons) {
        const Bounds button = RectNode::Of(*hud->Find(path))->WorldBounds();
        // The comparisons are strict, so a button that just touches the edge of the field is still
        // outside it.
        const bool overlaps = button.min.x < field.max.x && button.max.x > field.min.x && button.min.y < field.max.y &&
                              button.max.y > field.min.y;
        EXPECT_FALSE(overlaps) << path << " reaches into the field";
        EXPECT_TRUE(Bounds(-halfScreen, halfScreen).Contains(button.min) &&
                    Bounds(-halfScreen, halfScreen).Contains(button.max))
            << path << " runs off the screen";
    }
}

// The height stays at 1080 and only the width changes, from 1440 to 2520. The last argument makes
// names such as Shape4x3. Google Test expands the suite when all tests are registered, so the test
// below this line runs for every shape too.
INSTANTIATE_TEST_SUITE_P(EveryShape, ViewLayoutTest,
                         testing::Values(Shape{"4x3", {1440, 1080}}, Shape{"16x10", {1728, 1080}},
                                         Shape{"16x9", {1920, 1080}}, Shape{"21x9", {2520, 1080}}),
                         [](const auto& info) { return std::string("Shape") + info.param.name; });

TEST_P(ViewLayoutTest, TheTutorialsMoveCaptionStaysWholeAndClearOfTheStatusUpToTheFirstRobot) {
    GameInit::ClearGameAsset();
    Scenes::Load("TeachScene");
    StepSeconds(1);
    const auto player = RoleInfoMgr::GetMainPlayer();
    const Ref<Transform> caption = Scenes::FindObject("moveCaption")->GetTransform();
    const Ref<Transform> status = UICamera::mCamera->GetTransform()->Find("hud/touchUI/main/status");
    // Ends the test here if a node is missing, as everything below reads from these three.
    ASSERT_TRUE(caption && status && caption->Find("text"));
    const Vector2 halfScreen = Canvas::ScreenSize() / 2.0f * Canvas::WorldUnitsPerUnit();
    // Where the player stands up again when the first robot hits them, with the caption still near.
    const Vector3 standing = Scenes::FindObject("beforeFirstRobot")->GetTransform()->Position();
    for (const std::string language : {"CN", "EN"}) {
        SetLanguage(language);
        // Put back in each round, so that both languages are measured from the same spot and with
        // the same view.
        player->SetRoleWorldPos(standing);
        StepSeconds(2);
        SCOPED_TRACE(language);
        if (const char* folder = std::getenv("SCRAPHEART_VIEW_PICTURES"))
            Screenshot(std::filesystem::path(folder) / ("moveCaption_" + language + "_" + GetParam().name + ".png"));
        // The caption's box as the screen canvas would place it.
        const Bounds view = Camera::MainView();
        // The factor from world units in the camera's view to those of the screen canvas. With a
        // half screen of 5 and a view 12 high it is 5 / 12 * 2 = 0.83, which puts the top of the
        // view, 6 above its middle, at 5.
        const float toScreen = halfScreen.y / view.Size().y * 2;
        Bounds box = caption->GetComponent<RectNode>()->WorldBounds();
        // The caption stands in the world, so it is first moved to count from the middle of the
        // view and then scaled. After that it can be compared with the display's boxes.
        box.min = (box.min - view.Center()) * toScreen, box.max = (box.max - view.Center()) * toScreen;
        EXPECT_TRUE(box.min.x >= -halfScreen.x && box.max.x <= halfScreen.x && box.min.y >= -halfScreen.y &&
                    box.max.y <= halfScreen.y)
            << "the caption runs off the screen";
        // Checks every box under the status on its own, so a failure names the part that the
        // caption runs into.
        for (const auto rect : status->GetComponentsInChildren<RectNode>())
            EXPECT_FALSE(box.Overlaps(rect->WorldBounds())) << "the caption lies under " << rect->Path();
        // The size of the text is brought to world units by the caption's scale. The box was
        // scaled for the screen above, so the checks divide by toScreen to get its world size
        // back.
        const Vector2 drawn = caption->Find("text")->GetComponent<Label>()->DrawnSize() * caption->Scale().x;
        EXPECT_LE(drawn.x, box.Size().x / toScreen);
        EXPECT_LE(drawn.y, box.Size().y / toScreen);
    }
}
