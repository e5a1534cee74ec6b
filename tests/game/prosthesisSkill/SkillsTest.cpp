/*
 * Plays skills from the item to their end: fitting the item brings the skill to the manager, a tap
 * on the button or TriggerNextSkill casts it, and stepping time lets it run out. A table of casts
 * covers most skills in one loop, and further tests follow the burst, the clock, the frenzy and
 * the shrinking more closely. FillCharge supplies the charge where a cast should not rest on the
 * free first one.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/AI/AIBehaviour.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/prosthesis/PlayItemTest.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/HitInfoStu.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/ui/skills/UISkillSelItem.h"
#include "game/weapon/IndWeaponBase.h"
#include "support/Screenshot.h"

namespace {

class SkillsTest : public PlayItemTest {
public:
    // The base SetUp runs first because the player must exist. God mode is switched off since one
    // of the casts is recognised by its coming on.
    void SetUp() override {
        PlayItemTest::SetUp();
        Player()->SetGodMode(false);
        // Clear of the gun tables, which would stop the shots, and of the caption, which would hide the wearer.
        PlacePlayer({15.6f, 12.8f});
        skills = RoleInfoMgr::GetProsthesisSkillMgr(Player()->GetTransform()->Id());
    }

    // Goes through a real screen position, so the button has to be shown and uncovered for the
    // cast to happen.
    void TapSkillButton() { Tap(PixelOf(skillButton)); }

    // A picture of the room, to look at what a skill shows, where SCRAPHEART_SKILL_PICTURES names a folder.
    static void Picture(const std::string& name) {
        // Without the variable set, nothing is drawn or written, and the tests run the same.
        if (const char* folder = std::getenv("SCRAPHEART_SKILL_PICTURES"))
            Screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    // Hits of the player's bullets, as many as fill the charge and find it full.
    void FillCharge() {
        // Made once and kept for later calls. The clean-up in the cast loop spares it for the same
        // reason.
        if (!target) target = Scout({3, 3});
        for (int hit = 0; hit < 2; ++hit) {
            const auto bullet = BulletBase::Take("prefabs/bullet/pistolBullet");
            bullet->SetOwner(Player());
            // The first hit brings the whole limit at once; the second finds the charge full,
            // which is what makes the skill ready.
            bullet->SetDamage(skills->CoolingSecLimit());
            MessageCenter::MessageDispatch("RoleHitted", {HitInfoStu{.attackEntity = bullet}, target});
            // Take hands out a bullet that has to be given back once the message is through.
            bullet->Recycle();
        }
    }

    Ref<RoleProperty> target;

    Ref<GProsthesisSkillMgr> skills;
};

// One row of the table. `arrange` runs before the cast, so it can note a baseline or place enemies
// and bullets, and the function it returns must be false before the cast and true 30 frames after
// it.
struct Cast {
    std::string item;
    std::string skill;
    // Arranges the room and gives what is true while the skill works.
    std::function<std::function<bool()>(SkillsTest&)> arrange;
    float lasts;  // Seconds, or 0 for a skill that works at once.
};

TEST_F(SkillsTest, OneItemMakesItsSkillCastableFromTheButtonAndTheSkillEnds) {
    const std::vector<Cast> casts = {
        {"timeBrake", "1", [](SkillsTest&) { return [] { return ConstDefine::GameTimeScale() < 0.5f; }; }, 4},
        {"nitroTank", "2",
         [](SkillsTest&) {
             // Held by value from before the cast, while the returned check reads the gun anew.
             const float interval = Hand()->shootInterval;
             return [interval] { return Hand()->shootInterval < interval; };
         },
         6},
        {"hackChip", "4",
         [](SkillsTest& t) {
             const auto enemy = t.Scout({1, 0.3f})->GetComponent<AIBehaviour>();
             // A hacked scout aims at the tag of its own side.
             return [enemy] { return enemy->TargetTag() == ConstDefine::EnemyTag; };
         },
         10},
        {"aegisCore", "5", [](SkillsTest&) { return [] { return Player()->GodMode(); }; }, 6},
        {"shieldBeacon", "6",
         [](SkillsTest& t) {
             // The bullets crawl at 0.1, so after 30 frames they are still about 1 and 2 units
             // away. The near one must be gone and the far one alive, which pins the reach between
             // them.
             const Ref<BulletBase> near = t.EnemyBullet({1, 0}, 0.1f), far = t.EnemyBullet({-2, 0}, 0.1f);
             return [near, far] { return !near->IsAlive() && far->IsAlive(); };
         },
         0},
        {"blinkCoil", "7", [](SkillsTest&) { return [] { return Player()->GetTransform()->LocalScale().x < 0.8f; }; },
         8},
        {"dampCoil", "8",
         [](SkillsTest& t) {
             const Ref<BulletBase> bullet = t.EnemyBullet({0.3f, 0}, 0);
             bullet->SetSpeed(3);
             // Holding `t` by reference is sound because the check is called within the same test
             // body.
             return [&t, bullet] {
                 const auto field = t.skills->GetSkill("8")->GetTransform()->Find("field");
                 return field->ActiveSelf() && bullet->IsAlive() && bullet->Speed() < 1;
             };
         },
         8},
    };
    for (const Cast& cast : casts) {
        SCOPED_TRACE(cast.item);
        const auto item = Give(cast.item);
        Fit(item);
        Step();
        ASSERT_TRUE(Node(skillButton)->ActiveInHierarchy());
        EXPECT_EQ(skills->GetSkill(cast.skill)->SkillLevel(), 1);
        const auto works = cast.arrange(*this);
        // Guards against a check that is true anyway and would prove nothing after the cast.
        EXPECT_FALSE(works());
        FillCharge();
        TapSkillButton();
        // Gives the tap and the skill's onset half a second or so of frames before the effect is
        // judged.
        Step(30);
        EXPECT_TRUE(works());
        Picture("skill_" + cast.skill);
        if (cast.lasts > 0) {
            // The half second extra keeps the check clear of the exact end.
            StepSeconds(cast.lasts + 0.5f);
            EXPECT_FALSE(works()) << "after " << cast.lasts << " s";
        }
        TakeOff(item);
        Step();
        EXPECT_FALSE(Node(skillButton)->ActiveInHierarchy()) << "the skill went with the item";
        item->GetSceneObject()->Destroy();
        // Scouts placed by `arrange` must not linger into the next row, where they could shoot or
        // be hit.
        for (const auto& enemy : LivingEnemies()) {
            if (enemy != target) enemy->GetSceneObject()->Destroy();
        }
        Step();
    }
    // After the whole table, neither the slowed clock nor the shrunken player may have left a
    // trace.
    EXPECT_FLOAT_EQ(ConstDefine::GameTimeScale(), 1);
    EXPECT_EQ(Player()->GetTransform()->LocalScale(), Vector3(1));
}

TEST_F(SkillsTest, TheBurstChangesOnlyTheWearersNextVolleyAndLeavesTheGunAsItWas) {
    const GunStats before = Hand()->Stats();
    Fit(Give("surgeCell"));
    Step();
    // No FillCharge here, as the first cast is free. The burst then waits for a volley.
    TapSkillButton();
    const auto enemy = Scout({2, 0});
    // The shot of another role's gun is announced while the burst is pending. If it were taken for
    // the wearer's, the burst would be used up here.
    MessageCenter::MessageDispatch("WeaponShoot",
                                   {Ref<GWeaponBase>(enemy->GetComponent<RolePackage>()->CurrentHandGun())});
    const auto& volleys = RecordMessages<int>("BulletShoot", 2);
    HoldAim({1, 0});
    ASSERT_TRUE(StepUntil([&] { return !volleys.empty(); }, 2));
    Step(10);
    Picture("skill_3");
    // The round count returns to its old number once the volley is over, so the remaining stats
    // are compared after that.
    EXPECT_TRUE(StepUntil([&] { return Hand()->shootRoundCount == before.shootRoundCount; }, 3))
        << "another role's volley did not spend it";
    ReleaseAim();
    EXPECT_EQ(Hand()->bulletSpeed, before.bulletSpeed);
    EXPECT_FALSE(Hand()->burstGun);
}

TEST_F(SkillsTest, ATimeSlowEndsWhenTheWearerLeavesTheClock) {
    Fit(Give("timeBrake"));
    skills->TriggerNextSkill();
    Step(40);
    EXPECT_FLOAT_EQ(ConstDefine::GameTimeScale(), 0.3f);
    // A step of 0.7 units takes the wearer out of the clock long before its time is up; two frames
    // are enough for the scale to return and the clock to vanish.
    PlacePlayer(PositionOf(Player()) + Vector2(0.7f, 0));
    Step(2);
    EXPECT_FLOAT_EQ(ConstDefine::GameTimeScale(), 1);
    EXPECT_FALSE(Scenes::FindObject("timeClock"));
}

TEST_F(SkillsTest, AFrenzyComesOffTheGunItChangedAndNoneOther) {
    const float interval = Hand()->shootInterval, otherInterval = shotgun->shootInterval;
    Fit(Give("nitroTank"));
    skills->TriggerNextSkill();
    EXPECT_FLOAT_EQ(Hand()->shootInterval, interval * 0.6f);
    // The frenzy now runs out while the other gun is in hand. Ending it on Hand() would lengthen
    // the shotgun's interval and leave the first gun fast.
    Swap();
    StepSeconds(6.5f);
    EXPECT_FLOAT_EQ(shotgun->shootInterval, otherInterval);
    Swap();
    EXPECT_FLOAT_EQ(Hand()->shootInterval, interval);
}

TEST_F(SkillsTest, TheManagerCountsNoCopyBelowNoneAndSetsASkillUpAgain) {
    Fit(Give("surgeCell"));
    const auto burst = skills->GetSkill("3");
    // The count stops at 0. Were it to sink to -2, say, the two copies added below would bring it
    // just to 0 and the skill could not be cast.
    for (int copy = 0; copy < 4; ++copy) skills->RemoveProsthesisSkill("3");
    EXPECT_EQ(burst->ProsthesisSkillCount(), 0);
    skills->AddProsthesisSkill("3");
    skills->AddProsthesisSkill("3");
    skills->TriggerNextSkill();
    // Read between the cast and the message, since the rounds are raised when the volley begins.
    const int rounds = Hand()->shootRoundCount;
    MessageCenter::MessageDispatch("WeaponShootBegin", {Hand()});
    EXPECT_GT(Hand()->shootRoundCount, rounds) << "it hears the volleys again";
}

TEST_F(SkillsTest, TheButtonRestsTheAimWhilePressedAndAChargeLimitOfNoneShowsFull) {
    Fit(Give("aegisCore"));
    Step();
    const Vector2 pixel = PixelOf(skillButton);
    Input::FeedTouch(3, TouchPhase::Began, pixel);
    // A fed touch takes effect in the next frame, hence a step after both the press and the
    // release.
    Step();
    EXPECT_FALSE(PlayerInputAdapter::RightTouchEnable());
    EXPECT_TRUE(GInputMgr::TouchEnable()) << "the walk goes on";
    Input::FeedTouch(3, TouchPhase::Ended, pixel);
    Step();
    EXPECT_TRUE(PlayerInputAdapter::RightTouchEnable());
    EXPECT_TRUE(Player()->GodMode()) << "the first cast needs no charge";

    const auto box = Node(skillButton)->GetComponent<UISkillSelItem>();
    ASSERT_TRUE(box->Timing());
    // The free cast has begun the timing with an empty charge, so the box starts from 0.
    EXPECT_EQ(Node(std::string(skillButton) + "/count")->GetComponent<Label>()->Text(), "0");
    box->SetTimeData(0, 0);
    EXPECT_EQ(Node(std::string(skillButton) + "/count")->GetComponent<Label>()->Text(), "100");
    EXPECT_EQ(Node(std::string(skillButton) + "/shade")->GetComponent<Image>()->FillAmount(), 0);
}

}  // namespace

namespace {

TEST_F(SkillsTest, ShrinkingNeverTakesTheWearerToNothingAndGivesBackExactly) {
    // Eight copies bring the skill to its highest level, where it shrinks under the hardest test.
    for (int copy = 0; copy < 8; ++copy) skills->AddProsthesisSkill("7");
    const auto shrink = skills->GetSkill("7");
    // Called on the skill itself, past the manager and its charge, so that three casts overlap.
    for (int cast = 0; cast < 3; ++cast) shrink->SkillTrigger();
    const Vector3 small = Player()->GetTransform()->LocalScale();
    EXPECT_GT(small.x, 0);
    EXPECT_GT(small.y, 0);
    // Past the 8 s of the last cast, the scale must be back at 1, with no remainder from the casts
    // that overlapped.
    StepSeconds(8.5f);
    EXPECT_THAT(Player()->GetTransform()->LocalScale(), IsWithin(Vector2(1), 1e-5f));
}

}  // namespace
