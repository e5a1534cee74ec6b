/*
 * Feeds the display with messages, as the game would send them, and reads back texts, widths,
 * colors and arrows. Some cases also play a real fight, so that the messages come from the game
 * itself. The scene is loaded in the constructor, and Announce adds an enemy that is known to the
 * display through its message. Where a change takes time, the test steps the frames before it
 * looks.
 */
#include "engine/audio/SoundLog.h"
#include "engine/ui/Image.h"
#include "game/core/GameInit.h"
#include "game/levels/GCameraMotion.h"
#include "game/ui/hud/UIEnemyTipArrow.h"
#include "game/ui/hud/UIGunInfo.h"
#include "game/ui/hud/UIManager.h"
#include "game/weapon/GWeaponBase.h"
#include "support/ViewTest.h"

class HudTest : public ViewTest {
protected:
    HudTest() { LoadScene("FirstFloor"); }

    static Ref<Transform> Status(std::string_view path) { return Node("hud/touchUI/main/status")->Find(path); }
    // Hidden hearts remain children of the row, so the active ones are counted and not the
    // children.
    static long HeartsShown() { return std::ranges::count_if(Status("hearts")->Children(), &Transform::ActiveSelf); }
    static std::vector<Ref<UIEnemyTipArrow>> Arrows() { return Scenes::FindAll<UIEnemyTipArrow>(); }

    // Announces an enemy that stands this far from the middle of the view.
    Ref<RoleProperty> Announce(Vector2 offset) {
        const auto enemy = Make(R"({"tag": "Enemy", "components": {"RoleProperty": {"roleName": "scout"}}})")
                               ->GetComponent<RoleProperty>();
        // Placed relative to the camera, so an offset means the same wherever the view stands.
        enemy->SetRoleWorldPos({GCameraMotion::GetCameraPos() + offset, 0});
        Send("EnemyBorn", {1, std::vector{enemy->GetSceneObject()}});
        return enemy;
    }
};

TEST_F(HudTest, TheRowShowsWholeHeartsAndASocketForEachOfTheMost) {
    const auto row = RectNode::Of(*Status("hearts"));
    EXPECT_EQ(HeartsShown(), Player()->Heart());

    Player()->SetHeartMax(9);
    Player()->SetHeart(2.5f);
    // Half a heart is not drawn: 2.5 shows two.
    EXPECT_EQ(HeartsShown(), 2);
    // The row takes 100 for each heart of the maximum and 25 besides: 925 for nine, 425 for four.
    EXPECT_EQ(row->Width(), 925);

    Player()->SetHeartMax(4);
    Player()->SetHeart(4);
    // The id belongs to nobody the row should care about. If it were not compared, the row would
    // fall to one heart.
    Send("SetPlayerLife", {Player()->GetTransform()->Id() + 1, 1.0f, 1.0f});
    EXPECT_EQ(HeartsShown(), 4);
    EXPECT_EQ(row->Width(), 425);
    EXPECT_EQ(Status("hearts")->Children().size(), 11);  // the template and the ten copies of the start, kept
}

TEST_F(HudTest, CoinsAddUpUntilTheNextRun) {
    const auto count = Status("coins/count")->GetComponent<Label>();
    SoundLog heard;
    for (const int delta : {20, 7, -12}) Send("PlayerGetCoin", {delta});
    EXPECT_EQ(count->Text(), "15");
    // Three messages arrive without a frame between them, two of them gains, and the sound is
    // heard once.
    EXPECT_EQ(heard.Count("coinGain"), 1);
    Send("GameRoundStart");
    EXPECT_EQ(count->Text(), "0");
}

TEST_F(HudTest, OnlyAHitOnThePlayerFlashesAndASecondOneStartsOver) {
    const auto flash = Node("hud/hitFlash")->GetComponent<Image>();
    // The second value is the role that was hit; here it is an enemy, so the flash stays off.
    Send("RoleHitted", {nullptr, Announce({1, 0})});
    EXPECT_FALSE(flash->ActiveSelf());

    for (int hit = 0; hit < 2; ++hit) {
        Send("RoleHitted", {nullptr, Player()});
        // The second hit comes 0.45 seconds into the first flash. The same opacity after another
        // 0.45 seconds shows that the fade began anew. After 0.65 seconds without a new hit it is
        // over.
        StepSeconds(0.45f);
        EXPECT_TRUE(flash->ActiveSelf());
        EXPECT_NEAR(flash->GetColor().a, 0.125f, 0.02f);
    }
    StepSeconds(0.2f);
    EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(HudTest, TheGaugeFollowsTheGunInHand) {
    EXPECT_FALSE(Shown("hud/gunInfo/main"));
    TakeGun();
    const auto gun = PlayerPackage()->CurrentHandGun();
    // Reads the gun at each call, so the same expression serves before and after the shots.
    const auto reading = [&] { return fmt::format("{}/{}", gun->BulletClipCount(), gun->BulletClipLimit()); };
    EXPECT_TRUE(Shown("hud/gunInfo/main"));
    EXPECT_EQ(TextOf("hud/gunInfo/main/count"), reading());

    HoldAim({0, -1});
    // Without a shot the comparison below would only repeat the first one.
    ASSERT_TRUE(StepUntil([&] { return gun->BulletClipCount() < gun->BulletClipLimit(); }));
    ReleaseAim();
    EXPECT_EQ(TextOf("hud/gunInfo/main/count"), reading());

    GameInit::ClearGameAsset();
    EXPECT_FALSE(Shown("hud/gunInfo/main"));
}

TEST_F(HudTest, TheGaugeWarnsOfALowClipAndSurvivesAClipSizeOfZero) {
    const auto gauge = Node("hud/gunInfo")->GetComponent<UIGunInfo>();
    const auto bar = Node("hud/gunInfo/main/clip/fore")->GetComponent<Image>();
    // Taken before the loop, because the cases change the height.
    const float full = bar->Rect()->Height();
    const Color low = Color::FromHex(0xff5a5a), hot = Color::FromHex(0xff3c3c);
    const struct {
        int count, limit;
        bool overheat;
        Color color;
        float share;
    } cases[]{
        {4, 10, false, Color::White(), 0.4f}, {3, 10, false, low, 0.3f}, {0, 0, false, low, 0}, {10, 10, true, hot, 1}};
    for (const auto& [count, limit, overheat, color, share] : cases) {
        gauge->UpdateGunInfo(count, limit, overheat);
        EXPECT_TRUE(bar->GetColor() == color) << count;
        EXPECT_FLOAT_EQ(bar->Rect()->Height(), full * share) << count;
    }
}

TEST_F(HudTest, TheBossBarGrowsBeforeItShowsHits) {
    const auto bar = RectOf("hud/bossInfo/main/back/fore");
    Send("BossAppear");
    Send("BossHitted", {90.0f, 100.0f});
    // This hit arrives while the bar is still growing. It has no effect: the bar reaches its full
    // 1336 and not the 90 percent that were sent.
    EXPECT_EQ(bar->Width(), 0);
    StepSeconds(1.1f);
    EXPECT_EQ(bar->Width(), 1336);
    Send("BossHitted", {25.0f, 100.0f});
    // A message without the maximum is ignored; the width stays at 334, a quarter of 1336.
    Send("BossHitted", {25.0f});
    EXPECT_EQ(bar->Width(), 334);
    EXPECT_TRUE(bar->ActiveInHierarchy());
    Send("GameOverFinish");
    EXPECT_FALSE(bar->ActiveInHierarchy());
}

TEST_F(HudTest, TheCounterAndTheArrowsFollowARealFight) {
    const auto count = Status("info/enemies/count")->GetComponent<Label>();
    EXPECT_FALSE(count->ActiveInHierarchy());
    TakeGun();
    Cross(Doors()[0]);
    ASSERT_TRUE(StepUntil([] { return !LivingEnemies().empty(); }));
    EXPECT_TRUE(count->ActiveInHierarchy());
    // Compared with the game's own sum, since the number of enemies depends on the room.
    EXPECT_EQ(count->Text(), std::to_string(GGameState::CurrentRoomEnemySum()));
    EXPECT_FALSE(Arrows().empty());

    ASSERT_TRUE(ClearRoom());
    EXPECT_EQ(count->Text(), "0");
    EXPECT_TRUE(Arrows().empty());
    Send("BossRoomStart");
    EXPECT_FALSE(count->ActiveInHierarchy());
}

// The head bursts at each kill; it must not blink out on the way back, which in a fight reads as flicker.
TEST_F(HudTest, AKillBurstsTheCountersHeadWithoutBlankingIt) {
    const auto head = Status("info/enemies/head")->GetComponent<Image>();
    // The sprite at rest is remembered by its address; the head is back when it shows this very
    // one again.
    const Sprite* resting = head->GetSprite();
    TakeGun();
    Cross(Doors()[0]);
    ASSERT_TRUE(StepUntil([] { return !LivingEnemies().empty(); }));
    Kill(LivingEnemies().front());

    std::set<std::string> shown;
    // The limit of 120 frames lets a head that never returns fail the last check instead of
    // running forever.
    for (int frame = 0; frame < 120 && head->GetSprite() != resting; ++frame) {
        // The second part of the result is true for a name not seen before, so each picture is
        // examined once.
        if (shown.insert(head->GetSprite()->Name()).second) {
            EXPECT_FALSE(head->GetSprite()->Outline().empty()) << head->GetSprite()->Name() << " shows nothing";
        }
        Step();
    }
    EXPECT_GT(shown.size(), 2u) << "the head did not burst";
    EXPECT_EQ(head->GetSprite(), resting);
}

TEST_F(HudTest, AnArrowStandsOnTheEdgeTowardsItsEnemy) {
    Send("UserEnterViewSite", {UserViewSite::WARGAME});
    const auto enemy = Announce({3.5f, 1.9f});
    // The child is what gets shown and moved; the object with the component stays active, so
    // Arrows() finds it while nothing is drawn.
    const auto arrow = RectNode::Of(*Arrows().at(0)->GetTransform()->Child(0));
    EXPECT_FALSE(arrow->ActiveSelf());

    // The offset is stretched until it meets the first edge of a half screen of 1920 by 1080. (3,
    // -6) grows by 180 to (540, -1080), and (8, 2) by 240 to (1920, 480).
    const std::pair<Vector2, Vector2> cases[]{
        {{0, 5}, {0, 1080}}, {{3, -6}, {540, -1080}}, {{8, 2}, {1920, 480}}, {{-8, 0}, {-1920, 0}}};
    for (const auto& [offset, edge] : cases) {
        enemy->SetRoleWorldPos({GCameraMotion::GetCameraPos() + offset, 0});
        Arrows()[0]->Show();
        EXPECT_TRUE(arrow->ActiveInHierarchy());
        EXPECT_THAT(arrow->AnchoredPosition(), IsWithin(edge, 1));
        // The expected direction runs from the enemy back to the middle: an enemy straight above
        // gives (0, -1).
        EXPECT_THAT(DirectionOf(arrow->GetTransform()->Rotation()), IsNear(Normalized(-offset)));
    }

    Send("RoleDisappear", {enemy});
    EXPECT_FALSE(arrow->ActiveInHierarchy());
    Send("RoleAppear", {enemy});
    EXPECT_TRUE(arrow->ActiveInHierarchy());
}

TEST_F(HudTest, NoArrowOutlastsItsEnemyOrTheRunAndAllAreReused) {
    Send("UserEnterViewSite", {UserViewSite::WARGAME});
    const auto destroyed = Announce({9, 0}), survivor = Announce({-9, 0});
    // No message tells of this end, so the arrow has to notice within two frames that its enemy is
    // gone.
    destroyed->GetSceneObject()->Destroy();
    Step(2);
    EXPECT_EQ(Arrows().size(), 1);

    GameInit::ClearGameAsset();
    // This enemy still exists, but the run it belonged to is over, so its message must not bring
    // the arrow back.
    Send("RoleAppear", {survivor});
    EXPECT_TRUE(Arrows().empty());
    Announce({9, 0});
    Announce({9, 1});
    EXPECT_EQ(Arrows().size(), 2);
    // Four enemies were announced in all, and there are still two arrow objects.
    EXPECT_EQ(Node("hud/hitTips")->ChildCount(), 2);
}

TEST_F(HudTest, OnlyButtonsKeepAMouseClickFromShooting) {
    TakeGun();
    Send("UserEnterViewSite", {UserViewSite::WARGAME});
    // The parts that are usually hidden are brought up first, so that the loop can test them too.
    Send("BossAppear");
    Send("RoleHitted", {nullptr, Player()});
    GameMgr::SetCurrentRoomEnemyChange(1);
    Announce({9, 0});
    Step();
    for (const auto part : Node("hud")->GetComponentsInChildren<Graphic>()) {
        const auto hit = Canvas::NodeAt(PixelOf(part));
        // Either nothing catches the pointer at the middle of a part, or what catches it is a
        // button with a listener. Another catching part would swallow the click.
        EXPECT_TRUE(!hit || hit->GetComponent<PointerListener>()) << part->Path();
    }
}

TEST_F(HudTest, TheRolePanelTogglesOnlyInALevelAndWhileViewsAreUnlocked) {
    const auto panel = UIManager::Instance()->roleInfo;
    // Measured while the button is visible, because the locks below hide it.
    const Vector2 button = PixelOf(Node("hud/touchUI/main/role"));
    Tap(button);
    EXPECT_TRUE(panel->IsDisplay());
    PressKey(KeyCode::Tab);
    EXPECT_FALSE(panel->IsDisplay());

    const std::function<void()> locks[]{[] { Send("UIViewTouchEnable", {false}); },
                                        [] { Send("UserEnterViewSite", {UserViewSite::LOBBY}); }};
    for (const auto& lock : locks) {
        lock();
        PressKey(KeyCode::Tab);
        Tap(button);
        EXPECT_FALSE(panel->IsDisplay());
        EXPECT_FALSE(Shown("hud/touchUI/main/role"));
        // Lifts the first lock; otherwise it would still be in force and the lobby would not be
        // tested by itself.
        Send("UIViewTouchEnable", {true});
    }
    EXPECT_TRUE(Node("hud")->GetComponentsInChildren<Label>().empty()) << "the title shows nothing of the display";
}
