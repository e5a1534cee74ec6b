/*
 * Plays the items that act on a key press and checks when the action runs, what it changes and how
 * the change ends. One test drives each listed item by key and by on-screen button, while the
 * others fire actions by name or hold the key to look at timing, gun swaps, walls and pooled
 * bullets. They share a player placed in a clear spot with god mode off, and judge the result from
 * the state of the player, the guns, the enemies or the bullets. An item has to be fitted before
 * its action is fired.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/AI/AIBehaviour.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/input/GInputMgr.h"
#include "game/prosthesis/PlayItemTest.h"
#include "game/prosthesis/keyItems/KeyDrivenItem.h"
#include "game/roles/IRoleActionListen.h"

namespace {

class KeyItemsTest : public PlayItemTest {
protected:
    void SetUp() override {
        PlayItemTest::SetUp();
        // Several tests tell from god mode whether an action ran, so it has to be off at the
        // start.
        Player()->SetGodMode(false);
        // Clear of the gun tables, which would stop a ring's shots as they start.
        PlacePlayer({14.2f, 13.2f});
        Step();
    }

    // Fires the item's key as a desktop does, or its button as a touch screen does.
    void Fire(KeyCode key, bool byButton) {
        // The tap goes to where the button is drawn, so the item must be worn and a step must have
        // passed for the button to be shown.
        if (byButton) {
            Tap(PixelOf(keyItemButton));
        } else {
            PressKey(key);
        }
    }
};

// One row of the table below. arrange runs once the item is worn and before it is fired; it sets
// up a target or notes the old value and returns a check. That check is called twice and must give
// false before firing and true after.
struct Action {
    std::string item;
    std::function<std::function<bool()>(KeyItemsTest&)> arrange;  // Gives what tells that the action ran.
};

TEST_F(KeyItemsTest, EachKeyItemActsOnItsKeyAndOnItsButtonWhileWorn) {
    Step();
    EXPECT_FALSE(Node(keyItemButton)->ActiveInHierarchy()) << "no key item is worn";
    const std::vector<Action> actions = {
        {"blinkCoil",
         [](KeyItemsTest& t) {
             // Captured by value, because the check runs after this function has returned and its
             // locals are gone.
             const Vector2 start = PositionOf(Player());
             return [&t, start] { return glm::distance(t.PositionOf(Player()), start) > 0.3f; };
         }},
        {"statueCore", [](KeyItemsTest&) { return [] { return Player()->GodMode(); }; }},
        {"decoyLens",
         [](KeyItemsTest&) {
             return [] { return static_cast<bool>(Scenes::FindObject("PassivityDrivingSkill003_Shadow")); };
         }},
        {"ringBurst",
         [](KeyItemsTest&) {
             const auto flying = [] {
                 return std::ranges::count_if(Scenes::FindAll<BulletBase>(), [](auto b) { return b->IsAlive(); });
             };
             // The count in the capture is taken when the lambda is made, before firing. With 2
             // bullets alive then, at least 38 must be alive afterwards.
             return [flying, before = flying()] { return flying() >= before + 36; };
         }},
        {"surgeCell",
         [](KeyItemsTest&) {
             const float damage = Hand()->Damage();
             return [damage] { return Hand()->Damage() > damage; };
         }},
        {"hackChip",
         [](KeyItemsTest& t) {
             const auto enemy = t.Scout({1.5f, 0})->GetComponent<AIBehaviour>();
             return [enemy] { return enemy->TargetTag() == ConstDefine::EnemyTag; };
         }},
        {"aegisCore", [](KeyItemsTest&) { return [] { return Player()->GodMode(); }; }},
        {"backspinGear",
         [](KeyItemsTest& t) {
             const auto bullet = t.EnemyBullet({1, 0});
             return [bullet] { return bullet->Direct().x < 0 && bullet->castTag == ConstDefine::EnemyTag; };
         }},
        {"timeBrake",
         [](KeyItemsTest& t) {
             const auto bullet = t.EnemyBullet({1, 0});
             return [bullet] { return bullet->Speed() == 0; };
         }},
        {"nitroTank",
         [](KeyItemsTest&) {
             const float speed = Player()->moveSpeed;
             return [speed] { return Player()->moveSpeed == speed + 20; };
         }},
        {"bloodBank",
         [](KeyItemsTest&) {
             const float heart = Player()->Heart();
             return [heart] { return Player()->Heart() == heart - 1; };
         }},
    };
    // The whole table runs twice, first by key and then by button, with a newly given item each
    // time, so nothing kept inside an item carries over to the next run.
    for (const bool byButton : {false, true}) {
        for (const Action& action : actions) {
            SCOPED_TRACE(action.item + (byButton ? " by its button" : " by its key"));
            // What an earlier action fired is gone first, so that it cannot fall among this one's shots.
            for (const auto bullet : Scenes::FindAll<BulletBase>()) {
                if (bullet->IsAlive()) bullet->GetSceneObject()->SetActive(false);
            }
            const auto item = Give(action.item);
            Fit(item);
            Step();
            ASSERT_TRUE(Node(keyItemButton)->ActiveInHierarchy());
            const auto done = action.arrange(*this);
            // Shows that fitting alone did not cause the effect. For the two items judged by god
            // mode it also shows that none was left over from an earlier row.
            EXPECT_FALSE(done());
            // The key is asked of the item, so the table need not repeat the bindings.
            Fire(item.As<KeyDrivenItem>()->Key(), byButton);
            EXPECT_TRUE(done());
            TakeOff(item);
            item->GetSceneObject()->Destroy();
            Step();
        }
    }
}

TEST_F(KeyItemsTest, TheKeyStaysBoundUntilTheLastCopyOfThePlayerComesOff) {
    const auto enemy = Scout({2, 0});
    const auto enemysCopy = Give(Templates::Spawn("prefabs/prosthesis/aegisCore"), enemy);
    // The enemy's copy is fitted while the player wears none, so a reaction to the key could only
    // come from that copy.
    Fit(enemysCopy, enemy);
    PressKey(KeyCode::F);
    EXPECT_FALSE(Player()->GodMode()) << "an enemy's copy binds nothing";

    const auto first = Give("aegisCore"), second = Give("aegisCore");
    Fit(first);
    Fit(second);
    TakeOff(first);
    // The first copy is destroyed as well as taken off, so a binding that still leaned on it could
    // not work for the second.
    first->GetSceneObject()->Destroy();
    Step();
    PressKey(KeyCode::F);
    EXPECT_TRUE(Player()->GodMode()) << "the second copy still binds the key";
    TakeOff(second);
    EXPECT_FALSE(Player()->GodMode()) << "its god mode ends with it";
    PressKey(KeyCode::F);
    EXPECT_FALSE(Player()->GodMode());
}

TEST_F(KeyItemsTest, ActionsRunOnlyInPlayOnALivingWearer) {
    Fit(Give("aegisCore"));
    GameMgr::SetGamePause();
    PressKey(KeyCode::F);
    EXPECT_FALSE(Player()->GodMode()) << "during the pause";
    // Play resumes before the heart is set to 0, so that each of the two conditions is tried
    // without the other.
    GameMgr::SetGameResume();
    Player()->SetHeart(0);
    PressKey(KeyCode::F);
    EXPECT_FALSE(Player()->GodMode()) << "on a wreck";
}

TEST_F(KeyItemsTest, GodModeLastsUntilItsLastSourceEnds) {
    Fit(Give("aegisCore"));
    Fit(Give("statueCore"));
    // Firing by name keeps the test independent of which keys the two worn items have. The still
    // guard starts at 0 seconds and the aegis at 2. At 3.5 the aegis is 1.5 seconds old and must
    // still hold; at 7.5 it is 5.5 seconds old and both must be over.
    GInputMgr::InputAction("statueCore");
    StepSeconds(2);
    GInputMgr::InputAction("aegisCore");
    StepSeconds(1.5f);
    EXPECT_TRUE(Player()->GodMode()) << "the still guard has ended, the aegis has not";
    StepSeconds(4);
    EXPECT_FALSE(Player()->GodMode());

    GInputMgr::InputAction("statueCore");
    WalkTo(PositionOf(Player()) + Vector2(0.3f, 0));
    EXPECT_FALSE(Player()->GodMode()) << "a step ends the still guard";
}

TEST_F(KeyItemsTest, PendingChangesComeBackWithTheItemAndNeverFromAnotherGun) {
    const float heart = Player()->Heart(), speed = Player()->moveSpeed, damage = Hand()->Damage();
    const auto loan = Give("bloodBank"), nitro = Give("nitroTank"), surge = Give("surgeCell");
    for (const auto& item : {loan, nitro, surge}) Fit(item);
    for (const char* id : {"bloodBank", "nitroTank", "surgeCell"}) GInputMgr::InputAction(id);
    EXPECT_EQ(Player()->Heart(), heart - 1);
    Swap();
    const float otherDamage = Hand()->Damage();
    Swap();
    // This compares with the damage from before the boost, read again only after the gun has been
    // away and back.
    EXPECT_EQ(Hand()->Damage(), damage) << "the boost left the gun that was put away";
    Swap();
    // Time passes with the other gun in hand. If the end of the boost were subtracted from
    // whatever gun is held, that gun would drop below otherDamage here.
    StepSeconds(10.5f);
    EXPECT_EQ(Hand()->Damage(), otherDamage) << "and never came to the gun taken meanwhile";
    Swap();

    // Fired again and taken off with no step between, so the heart and the speed must come back
    // through the taking off and not through a timer.
    for (const char* id : {"bloodBank", "nitroTank"}) GInputMgr::InputAction(id);
    for (const auto& item : {loan, nitro, surge}) TakeOff(item);
    EXPECT_EQ(Player()->Heart(), heart);
    EXPECT_EQ(Player()->moveSpeed, speed);

    Player()->SetHeart(1);
    Fit(loan);
    GInputMgr::InputAction("bloodBank");
    EXPECT_EQ(Player()->Heart(), 1) << "the last heart is never lent";
}

TEST_F(KeyItemsTest, HoldingTheKeyForFiveSecondsMendsAHeartAndAHitEndsTheCount) {
    Fit(Give("patchKit"));
    const float heart = Player()->Heart();
    Input::FeedKey(KeyCode::F, true);
    // Four seconds fall short of the five needed. The two seconds after letting go would bring the
    // total to six if the count ran on without the key.
    StepSeconds(4);
    Input::FeedKey(KeyCode::F, false);
    StepSeconds(2);
    EXPECT_EQ(Player()->Heart(), heart) << "let go too soon";

    Input::FeedKey(KeyCode::F, true);
    StepSeconds(5.2f);
    EXPECT_EQ(Player()->Heart(), heart + 1);
    // The key has now been down for 10.4 seconds without a break, long enough for two hearts if
    // one press could give more than one.
    StepSeconds(5.2f);
    EXPECT_EQ(Player()->Heart(), heart + 1) << "a second heart needs a new press";
    Input::FeedKey(KeyCode::F, false);
    Step();

    Input::FeedKey(KeyCode::F, true);
    // The key is held for 3 + 2.5 = 5.5 seconds in all, enough for a heart without the hit. Only
    // 2.5 seconds follow the hit, so a count that began anew would not be full either.
    StepSeconds(3);
    MessageCenter::MessageDispatch("RoleHitted", {HitInfoStu{}, Player()});
    StepSeconds(2.5f);
    Input::FeedKey(KeyCode::F, false);
    EXPECT_EQ(Player()->Heart(), heart + 1) << "the hit ended the count";
}

TEST_F(KeyItemsTest, TheHackPicksALivingEnemy) {
    // The wreck is spawned before the living scout, so a hack that simply took the first enemy
    // made would pick the wrong one.
    const auto wreck = Scout({1, 0});
    Kill(wreck);
    const auto living = Scout({-1, 0})->GetComponent<AIBehaviour>();
    Fit(Give("hackChip"));
    GInputMgr::InputAction("hackChip");
    EXPECT_EQ(living->TargetTag(), ConstDefine::EnemyTag);
    EXPECT_EQ(wreck->GetComponent<AIBehaviour>()->TargetTag(), ConstDefine::PlayerTag);
}

// Into the room's wall above, and into a corner where the wall steps down like the corners of an octagonal room, a
// diagonal blink at which once left the player's feet inside the lower step, unable to walk in any direction.
TEST_F(KeyItemsTest, TheBlinkStopsShortOfWallsWhereThePlayerCanWalkOn) {
    const Vector2 start = PositionOf(Player());
    // Takes two opposite corners relative to the start. The first call below gives a box 2.8 wide
    // and 0.4 high, centred at (1.34, -0.71) from the start. It needs low to be the lower left
    // corner, or the size turns negative.
    const auto wall = [&](Vector2 low, Vector2 high) {
        const Ref<SceneObject> box = SceneObject::Create("wall");
        box->SetLayer(ConstDefine::BarrierLayer);
        box->GetTransform()->SetPosition({start + (low + high) * 0.5f, 0});
        box->AddComponent<BoxCollider>()->SetSize(high - low);
    };
    wall({-0.06f, -0.91f}, {2.74f, -0.51f});
    // This box rests on the top of the first one at -0.51 but begins 0.4 further right, which
    // leaves the step in the corner.
    wall({0.34f, -0.51f}, {2.74f, -0.11f});
    Step();
    Fit(Give("blinkCoil"));

    const auto box = Player()->GetComponent<BoxCollider>();
    for (const Vector2 aim : {Vector2(0, 5), Vector2(0.39f, -0.92f)}) {
        SCOPED_TRACE(fmt::format("toward ({}, {})", aim.x, aim.y));
        PlacePlayer(start);
        Step();
        // The aim is worked out anew from where the player stands, so all twelve blinks push in
        // the same direction and the later ones start close to the wall.
        for (int blink = 0; blink < 12; ++blink) {
            Input::FeedMouseMove(Camera::WorldToScreen(PositionOf(Player()) + aim));
            Step();
            GInputMgr::InputAction("blinkCoil");
        }
        EXPECT_GT(glm::distance(PositionOf(Player()), start), 0.2f) << "it blinked";
        // The player's own collider box, with its offset, is tested against the walls, since the
        // position alone could be clear while the feet are inside.
        EXPECT_TRUE(
            ColliderCalUtil::OverlapBox(PositionOf(Player()) + box->Offset(), box->Size(), ConstDefine::Barrier2xLayer)
                .empty())
            << "it never blinks into a wall";
        EXPECT_TRUE(WalkTo(start)) << "it walks back from where it blinked to";
    }
}

}  // namespace

namespace {

TEST_F(KeyItemsTest, StoppedBulletsStartAgainUnlessTheirFlightEndedOrTheyStoodStill) {
    Fit(Give("timeBrake"));
    const Ref<BulletBase> moving = EnemyBullet({1, 0}, 2), still = EnemyBullet({-1, 0}, 0),
                          ended = EnemyBullet({0, 1}, 2);
    GInputMgr::InputAction("timeBrake");
    EXPECT_EQ(moving->Speed(), 0);
    // The bullet leaves its flight while it is stopped. If the item still held its old speed of 2
    // for it, the end of the stop would write that over the 0.05 of the new flight, which uses the
    // same object.
    ended->Recycle();
    Step();
    const Ref<BulletBase> reused = EnemyBullet({1.5f, 0.3f}, 0.05f);
    ASSERT_EQ(reused, ended) << "the pool hands the same bullet out again";
    StepSeconds(5.5f);
    EXPECT_EQ(moving->Speed(), 2);
    EXPECT_EQ(still->Speed(), 0) << "one that stood still is not started";
    EXPECT_EQ(reused->Speed(), 0.05f) << "a bullet back from its pool keeps the speed of its new flight";
}

}  // namespace
