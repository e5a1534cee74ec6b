/*
 * Puts the boss in its real room with the player and checks its attacks, its jump, its cycle of
 * walking and attacking, and its death. Most tests start an attack by name on the behaviour tree,
 * then step the game until a condition holds or a time limit runs out; the action "Move" marks the
 * end of an attack. Shots fired and hits taken are the main evidence. The six attack patterns run
 * twice as parameters: once for their bullet counts, and once against a simulated player who tries
 * to dodge them.
 */
#include "engine/audio/SoundLog.h"
#include "game/AI/EnemyRoomTest.h"
#include "game/AI/boss/BossFir_AIB.h"
#include "game/bullet/BulletBase.h"

namespace {

// The boss in its arena. It has the player as its target, but starts nothing until a test tells it to.
class BossTest : public EnemyRoomTest {
protected:
    static constexpr int arenaRows = 15;

    // The sight distance is set to 0 while the room is being entered, so the boss does not begin
    // its cycle by itself. The target is then given by hand, because attacks started by a test
    // still need one.
    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_6",
                  [](Ref<SceneObject> room) { room->GetComponentInChildren<BossFir_AIB>()->lookOverDistance = 0; });
        boss = Scenes::FindAll<BossFir_AIB>().front();
        boss->SetAttackRoleTarget(Player());
        PlacePlayer(Cell(12, 11, arenaRows));
    }

    void MakeAngry(bool angry) {
        const Ref<RoleProperty> role = boss->GetRoleProperty();
        // Half of the full health makes the boss angry; 0.6 of it leaves the boss calm.
        role->SetHeart(role->HeartMax() * (angry ? 0.5f : 0.6f));
        ASSERT_EQ(boss->IsAngry(), angry);
    }

    // Runs the attack and waits until the boss walks on; false when it never does.
    bool Attack(const std::string& name) {
        boss->BehaviourTree()->Action(name);
        return StepUntil([&] { return boss->BehaviourTree()->CurrentAction() == "Move"; }, 30);
    }

    Ref<BossFir_AIB> boss;
    // Counting starts when the fixture is built, before SetUp enters the room, so the message sent
    // on entering is not missed.
    const int& appeared = CountMessages("BossAppear");
};

// One case: the action to start, the mood to start it in, and the number of bullets it should
// fire.
struct BossAttack {
    const char* action;
    bool angry;
    int bullets;
};

// GoogleTest finds this by argument type and uses it to show a failing case in words.
void PrintTo(const BossAttack& attack, std::ostream* out) {
    *out << attack.action << (attack.angry ? " angry" : " calm");
}

class BossAttackTest : public BossTest, public testing::WithParamInterface<BossAttack> {};

TEST_P(BossAttackTest, FiresItsPatternAndWalksOn) {
    const BossAttack attack = GetParam();
    MakeAngry(attack.angry);
    // The count is read only once the boss walks again, when the whole pattern has been fired.
    ASSERT_TRUE(Attack(attack.action));
    EXPECT_EQ(EnemyShots(), attack.bullets);
}

// Anger multiplies the bullets: 61 to 183 is three times, 300 to 600 twice, and 40 to 400 ten
// times.
INSTANTIATE_TEST_SUITE_P(Attacks, BossAttackTest,
                         testing::Values(BossAttack{"Skill1", false, 61}, BossAttack{"Skill1", true, 183},
                                         BossAttack{"Skill2", false, 300}, BossAttack{"Skill2", true, 600},
                                         BossAttack{"JumpAttack", false, 40}, BossAttack{"JumpAttack", true, 400}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // two parts are joined without a space, as in "Skill1Calm".
                             return fmt::format("{}{}", info.param.action, info.param.angry ? "Angry" : "Calm");
                         });

TEST_F(BossTest, CannotBeHitFromTakeOffToLandingAndLandsWhereItRoseWhenNoCellWillDo) {
    const Vector2 takeOff = PositionOf(boss);
    const Ref<Collider> body = boss->GetComponent<Collider>();
    boss->BehaviourTree()->Action("JumpAttack");
    // The collider is off for as long as the boss is in the air, so it serves as the sign of
    // take-off and landing.
    ASSERT_TRUE(StepUntil([&] { return !body->Enabled(); }, 3));
    EXPECT_TRUE(boss->GetRoleProperty()->GodMode());

    // Far outside the arena, where there is no cell to land on.
    PlacePlayer({0, 0});
    const float heart = boss->GetRoleProperty()->Heart();
    boss->Hitted({.enemyRole = Player(), .damage = 10});
    // The hit goes straight to the boss, past the disabled collider, so here it is the god mode
    // that protects it.
    EXPECT_EQ(boss->GetRoleProperty()->Heart(), heart);

    ASSERT_TRUE(StepUntil([&] { return body->Enabled(); }, 10)) << "it never lands";
    EXPECT_THAT(PositionOf(boss), IsWithin(takeOff, 0.01f));
    EXPECT_FALSE(boss->GetRoleProperty()->GodMode());
    EXPECT_TRUE(StepUntil([&] { return boss->BehaviourTree()->CurrentAction() == "Move"; }, 3));
}

TEST_F(BossTest, FindsThePlayerAndKeepsUpItsCycleUntilItDies) {
    SoundLog heard;
    const auto& hearts = RecordMessages<float>("BossHitted");
    std::vector<std::string> order;
    const int& bossDied = CountMessages("BossDie");
    // Both listeners write to one list, because the order of the two messages matters and separate
    // counters would not show it.
    MessageCenter::RegisterResquest("RoleDie", [&](const Payload&) { order.push_back("RoleDie"); });
    MessageCenter::RegisterResquest("BossDie", [&](const Payload&) { order.push_back("BossDie"); });
    EXPECT_EQ(appeared, 1);

    // Restores the sight that SetUp took away, so that the boss can find the player by itself.
    boss->lookOverDistance = 20;
    boss->FindEnemy();
    std::set<std::string> actions;
    for (const double end = Clock::Time() + 60; Clock::Time() < end; Step()) {
        actions.insert(boss->BehaviourTree()->CurrentAction());
    }
    EXPECT_TRUE(actions.contains("Move"));
    // The set holds each name once, so this asks for two different attacks and not for two
    // attacks.
    EXPECT_GE(std::ranges::count_if(
                  actions,
                  [](const std::string& name) { return name == "JumpAttack" || name == "Skill1" || name == "Skill2"; }),
              2);
    EXPECT_GT(EnemyShots(), 100);

    // In the middle of its spiral.
    MakeAngry(true);
    // The sound of the second skill shows that the spiral is under way, so the death below
    // interrupts it.
    ASSERT_TRUE(StepUntil([] { return AudioMgr::IsPlayingAudioByID("boss1Skill2"); }, 120));
    boss->Hitted({.enemyRole = Player(), .damage = 1});
    EXPECT_THAT(hearts, testing::Not(testing::IsEmpty()));
    Kill(boss->GetRoleProperty());
    EXPECT_FALSE(AudioMgr::IsPlayingAudioByID("boss1Skill2"));
    EXPECT_THAT(order, testing::ElementsAre("RoleDie", "BossDie"));
    EXPECT_EQ(bossDied, 1);
    EXPECT_GT(heard.Count("boss_death"), 0);

    // Bullets still to come from the interrupted spiral would raise this number during the next
    // five seconds.
    const int shotsAtDeath = EnemyShots();
    StepSeconds(5);
    EXPECT_EQ(EnemyShots(), shotsAtDeath);
}

TEST_F(BossTest, FoundTwiceItStillKeepsOneCycle) {
    // The second finding comes one frame after the first; if it started a cycle of its own,
    // attacks would follow each other without a walk between.
    boss->BeFoundTarget();
    Step();
    boss->BeFoundTarget();
    StepSeconds(3);

    // From now on, an attack is followed by a walk before the next one; only a wall close by makes it jump at once.
    std::vector<std::string> actions;
    for (const double end = Clock::Time() + 60; Clock::Time() < end; Step()) {
        const std::string& now = boss->BehaviourTree()->CurrentAction();
        // Notes changes only and leaves out the passing "AttackAction". So Move, Move,
        // AttackAction, Skill1, Move is kept as Move, Skill1, Move.
        if (now != "AttackAction" && (actions.empty() || actions.back() != now)) actions.push_back(now);
    }
    const auto isAttack = [](const std::string& name) { return name != "Move"; };
    // Without enough attacks the check of neighbours below could pass with nothing to compare.
    ASSERT_GE(std::ranges::count_if(actions, isAttack), 3);
    for (std::size_t index = 1; index < actions.size(); ++index) {
        // Of two neighbours at least one must be a walk; two attacks in a row are accepted only
        // when the second is a jump.
        const bool walkedAway = !isAttack(actions[index]) || !isAttack(actions[index - 1]);
        EXPECT_TRUE(walkedAway || actions[index] == "JumpAttack") << actions[index - 1] << " " << actions[index];
    }
}

// A finding that comes again while the boss is up in its jump, as one after the player changes sides does, must not
// leave it in the air: it lands where it would have, and its cycle goes on.
TEST_F(BossTest, FoundAgainInTheAirItStillLandsAndGoesOn) {
    boss->BehaviourTree()->Action("JumpAttack");
    ASSERT_TRUE(StepUntil([&] { return !boss->HitCol2D()->Enabled(); }, 5));
    const float ground = boss->GetTransform()->Position().y;
    // Waits until the boss is well off the ground, so that the second finding comes during the
    // flight and not at take-off.
    ASSERT_TRUE(StepUntil([&] { return boss->GetTransform()->Position().y > ground + 5; }, 5));
    boss->BeFoundTarget();
    StepSeconds(1.5);
    ASSERT_FALSE(boss->HitCol2D()->Enabled()) << "still up in the air";
    EXPECT_TRUE(StepUntil([&] { return boss->HitCol2D()->Enabled(); }, 6)) << "it never lands";
    // The boss comes down near the player's height and not somewhere up in the air.
    EXPECT_LT(std::abs(boss->GetTransform()->Position().y - Player()->GetTransform()->Position().y), 4);
    EXPECT_TRUE(StepUntil([&] { return boss->BehaviourTree()->CurrentAction() == "Move"; }, 10));
}

TEST_F(BossTest, ItsRoomCanGoInTheAirOrInTheMiddleOfASpiral) {
    for (const char* attack : {"JumpAttack", "Skill2"}) {
        SCOPED_TRACE(attack);
        // Run again for each attack, since the round before has cleared the room and its enemies.
        SetUp();
        boss->BehaviourTree()->Action(attack);
        // God mode shows that the jump has begun, and the first shot that the spiral has.
        ASSERT_TRUE(StepUntil([&] { return boss->GetRoleProperty()->GodMode() || EnemyShots() > 0; }, 3));
        StepSeconds(0.3f);
        GameMgr::CleanRoom();
        GameMgr::CleanAllEnemy();
        // Taken after the clearing, so any later shot must come from something that outlived the
        // boss.
        const int shots = EnemyShots();
        StepSeconds(10);
        EXPECT_EQ(EnemyShots(), shots);
        EXPECT_FALSE(AudioMgr::IsPlayingAudioByID("boss1Skill2"));
    }
}

// A player who keeps some way from the boss, and from where it will land, circles it, and dashes through whatever comes
// too near. Each of the boss's patterns leaves such a player unhurt.
class BossDodgeTest : public BossAttackTest {
protected:
    static constexpr float keptDistance = 2.6f;
    static constexpr float dashWhenNearer = 0.3f;

    // The boss's spot on the ground; in the air, the spot it will land on.
    Vector2 BossGround() const {
        // A height above 20 is taken to mean that the boss is in the air, ten units over its
        // landing spot: at height 25 it will come down at 15.
        const Vector2 at = PositionOf(boss);
        return at.y > 20 ? at - Vector2(0, 10) : at;
    }

    static bool BulletNear(Vector2 center) {
        return std::ranges::any_of(Scenes::FindAll<BulletBase>(), [&](auto bullet) {
            // Only flying bullets of some other owner count; the player's own must not set off a
            // dash.
            return bullet->Owner() && bullet->Owner() != Player() && bullet->State() == BulletState::FLYING &&
                   glm::distance(PositionOf(bullet), center) < dashWhenNearer;
        });
    }

    // Steers frame by frame until the boss walks or 30 seconds have passed. The direction joins a
    // sideways part, which circles the boss, and a part towards or away from it, which corrects
    // the distance.
    void DodgeUntilItWalksOn() {
        const Vector2 arenaMiddle = Cell(12, 7, arenaRows);
        float side = 1;
        for (const double end = Clock::Time() + 30; Clock::Time() < end;) {
            if (boss->BehaviourTree()->CurrentAction() == "Move") break;
            const Vector2 me = Player()->RoleCenterPos();
            const Vector2 fromBoss = me - BossGround();
            const float distance = glm::length(fromBoss);
            // Turning the line from the boss by a right angle gives the way round it. The lower
            // bound avoids a division by zero when both stand on one spot.
            Vector2 way = Vector2(-fromBoss.y, fromBoss.x) * side / std::max(distance, 0.01f);
            // At distance 2.1 this adds 0.5 outwards, at 3.1 it adds 0.5 inwards; the limit of 1
            // keeps it from outweighing the circling.
            way += Normalized(fromBoss) * std::clamp(keptDistance - distance, -1.0f, 1.0f);
            // Along the walls it turns round.
            if (glm::distance(me + way * 0.5f, arenaMiddle) > 3.6f) side = -side;
            HoldMove(Normalized(way));
            // The loop ends on the game's clock, so whichever branch is taken has to let time
            // pass.
            if (BulletNear(me)) {
                PressKey(KeyCode::Space);
            } else {
                Step();
            }
        }
        // The movement would otherwise stay held after the loop.
        ReleaseMove();
    }
};

TEST_P(BossDodgeTest, APlayerWhoCirclesAndDashesEscapesIt) {
    const BossAttack attack = GetParam();
    MakeAngry(attack.angry);
    // Starts at the distance the player tries to keep, so the first moves are not spent on getting
    // away.
    PlacePlayer(PositionOf(boss) + Vector2(0, -keptDistance));
    boss->BehaviourTree()->Action(attack.action);
    DodgeUntilItWalksOn();
    // Without shots, an unhurt player would prove nothing.
    EXPECT_GT(EnemyShots(), 0);
    EXPECT_EQ(PlayerHits(), 0);
}

// GoogleTest instantiates parameters for each suite separately, so this derived fixture needs its
// own list of cases.
INSTANTIATE_TEST_SUITE_P(Attacks, BossDodgeTest,
                         testing::Values(BossAttack{"Skill1", false, 61}, BossAttack{"Skill1", true, 183},
                                         BossAttack{"Skill2", false, 300}, BossAttack{"Skill2", true, 600},
                                         BossAttack{"JumpAttack", false, 40}, BossAttack{"JumpAttack", true, 400}),
                         [](const auto& info) {
                             return fmt::format("{}{}", info.param.action, info.param.angry ? "Angry" : "Calm");
                         });

}  // namespace
