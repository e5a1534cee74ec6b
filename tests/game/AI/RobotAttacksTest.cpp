/*
 * Plays out the attacks of single robots in one hall and checks them by clock, position, shot
 * count and message. SetUp enters the room and places the player before a test brings its robots,
 * and the tests then step the game until a state or count changes. The shot count is a running
 * total that nothing here resets, so a test that needs only new shots takes the count first and
 * compares with it. Likewise, where the player or a robot stood is read before anything is moved,
 * since later checks measure against it.
 */
#include "game/AI/EnemyRoomTest.h"
#include "game/AI/robots/Monster_1Action.h"
#include "game/AI/robots/Robot_4AIB.h"
#include "game/bullet/kinds/BulletLine4.h"
#include "game/weapon/robots/Robot4SelfWeapon.h"

namespace {

// In the sorting hall, whose middle is open floor.
class RobotAttacksTest : public EnemyRoomTest {
protected:
    static constexpr int hallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(9, 3, hallRows));
    }

    static Vector2 At(float column, float row) { return Cell(column, row, hallRows); }

    // A beam that is playing its "disappear" clip is still an object in the scene, so it is left
    // out here; otherwise a link that has just broken would count as standing.
    static int Beams() {
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<BulletLine4>(), [](Ref<BulletLine4> beam) {
            return beam->ActiveInHierarchy() &&
                   beam->GetComponent<GFrameAnimaController>()->PlayingType() != "disappear";
        }));
    }

    // Seconds from now until each of the next shots of enemies, for as long as that.
    std::vector<float> ShotTimes(float seconds) {
        std::vector<float> times;
        const double start = Clock::Time();
        // Only shots after the call count, since the total is taken first. The inner loop adds one
        // entry for each new shot, so two shots in the same step give two equal times and the size
        // of the result is the number of shots.
        for (int shots = EnemyShots(); Clock::Time() - start < seconds;) {
            Step();
            for (; shots < EnemyShots(); ++shots) times.push_back(static_cast<float>(Clock::Time() - start));
        }
        return times;
    }
};

TEST_F(RobotAttacksTest, TheLungerRollsAtWhereThePlayerStoodAndFollowsAgainOnceARound) {
    PlacePlayer(At(15, 3));
    const Ref<AIBehaviour> lunger = BringWaveEnemy("lunger", At(3, 10));
    const Ref<Monster_1Action> body = lunger->GetComponent<Monster_1Action>();

    const double found = Clock::Time();
    ASSERT_TRUE(StepUntil([&] { return lunger->GetRoleState() == RoleState::CHANGE; }, 7));
    EXPECT_NEAR(Clock::Time() - found, 5, 0.2) << "five seconds of following come first";
    // Read before the player is moved away, so that the roll can be held against the old place: a
    // robot that aimed at the player's new position would fail the check of direction below.
    const Vector2 stood = PositionOf(Player()->RoleCenterTarget());
    PlacePlayer(At(3, 3));

    ASSERT_TRUE(StepUntil([&] { return body->roll; }, 3));
    const double rolled = Clock::Time();
    const Vector2 from = PositionOf(lunger);
    StepSeconds(0.5f);
    const Vector2 way = PositionOf(lunger) - from;
    EXPECT_GT(glm::length(way), 0.3f) << "the roll does not carry it";
    // A dot product of unit vectors above 0.9 allows about 26 degrees between the roll and the
    // line to the old place.
    EXPECT_GT(glm::dot(Normalized(way), Normalized(stood - from)), 0.9f) << "it rolls after the player";

    ASSERT_TRUE(StepUntil([&] { return !body->roll; }, 6));
    EXPECT_TRUE(StepUntil([&] { return lunger->GetRoleState() == RoleState::WALK; }, 2)) << "it stands for good";
    ASSERT_TRUE(StepUntil([&] { return body->roll; }, 9));
    // Measured from the start of one roll to the start of the next, so the roll itself, the stand
    // and the following all count towards the eleven seconds.
    EXPECT_GT(Clock::Time() - rolled, 11) << "it rolls twice running";
}

TEST_F(RobotAttacksTest, ThePoppersBurstGrowsWithTheRoomsAngerAndItRisesBesideThePlayer) {
    // Both lists go on growing through all three rounds, which is why the checks below look at the
    // last entry or at growth in size, and not at whether a list is empty.
    const auto& risen = RecordMessages<Ref<RoleProperty>>("RoleAppear");
    const auto& sunk = RecordMessages<Ref<RoleProperty>>("RoleDisappear");
    for (const auto& [anger, shots] :
         {std::pair(AngerLevel::LOW, 1), std::pair(AngerLevel::MIDDLE, 2), std::pair(AngerLevel::HIGH, 3)}) {
        SCOPED_TRACE(static_cast<int>(anger));
        const Ref<AIBehaviour> popper =
            BringWaveEnemy("popper", At(6, 8), "", [&](Ref<AIBehaviour> robot) { robot->SetAngerLevel(anger); });
        const int before = EnemyShots();
        ASSERT_TRUE(StepUntil([&] { return EnemyShots() > before; }, 5));
        const std::vector<float> burst = ShotTimes(1.5f);
        ASSERT_EQ(burst.size() + 1, static_cast<std::size_t>(shots));
        // The first shot ended the wait above and is not in the burst. At HIGH three shots are
        // due, so the burst holds two, at about 0.4 and 0.8 seconds after the first.
        for (std::size_t i = 0; i < burst.size(); ++i) EXPECT_NEAR(burst[i], 0.4f * (i + 1), 0.05f);

        // Sunk, it takes no harm and hears nothing of it.
        ASSERT_TRUE(StepUntil([&] { return !sunk.empty() && sunk.back() == popper->GetRoleProperty(); }, 3));
        const float heart = popper->GetRoleProperty()->Heart();
        popper->Hitted({.enemyRole = Player(), .damage = 1});
        EXPECT_EQ(popper->GetRoleProperty()->Heart(), heart);
        EXPECT_EQ(popper->lookOverDistance, 0);

        // Counted only once it has sunk, so that an appearance recorded earlier, in this round or
        // a previous one, cannot end the wait.
        const std::size_t rises = risen.size();
        ASSERT_TRUE(StepUntil([&] { return risen.size() > rises; }, 5));
        const float apart = glm::distance(PositionOf(popper), PositionOf(Player()->RoleCenterTarget()));
        EXPECT_GE(apart, 0.45f);
        EXPECT_LE(apart, 2.05f);

        // It has to be gone before the next round, whose shot count would otherwise take in this
        // one's shots.
        Kill(popper->GetRoleProperty());
        StepSeconds(1);
    }
}

// Beside a player who stands where nothing can, it rises where it sank, and not at the end of the world.
TEST_F(RobotAttacksTest, APopperWithNowhereToGoRisesWhereItSank) {
    const auto& risen = RecordMessages<Ref<RoleProperty>>("RoleAppear");
    const Ref<AIBehaviour> popper = BringWaveEnemy("popper", At(6, 8));
    ASSERT_TRUE(StepUntil([&] { return EnemyShots() > 0; }, 5));
    // The place is read right after the shot and before the player moves, and the comparison below
    // is exact: it must come up on the very same spot.
    const Vector2 sankAt = PositionOf(popper);
    PlacePlayer({-40, -40});
    ASSERT_TRUE(StepUntil([&] { return !risen.empty(); }, 8));
    EXPECT_EQ(PositionOf(popper), sankAt);
    EXPECT_LT(popper->GetTransform()->Position().z, 1);
}

TEST_F(RobotAttacksTest, LinkersChainFromLeftToRightAndAChainMendsWhenAMiddleLinkDies) {
    std::vector<Ref<Robot_4AIB>> robots;
    // Brought in the order 4, 10, 7, so the middle one comes last. A chain built by order of
    // arrival would link 4 to 10 and fail; it has to go by column.
    for (const float column : {4, 10, 7}) robots.push_back(BringWaveEnemy("linker", At(column, 9)).As<Robot_4AIB>());
    const Ref<Robot_4AIB> left = robots[0], right = robots[1], middle = robots[2];
    StepSeconds(1.5f);
    EXPECT_EQ(left->nextRobot, middle);
    EXPECT_EQ(middle->nextRobot, right);
    EXPECT_EQ(right->previousRobot, middle);
    EXPECT_EQ(Beams(), 2);
    // The middle link's weapon counts the beams on both its sides, though only two exist in the
    // whole chain.
    EXPECT_EQ(middle->GetComponent<Robot4SelfWeapon>()->BeamCount(), 2);

    Kill(middle->GetRoleProperty());
    StepSeconds(1);
    EXPECT_EQ(left->nextRobot, right);
    EXPECT_EQ(right->previousRobot, left);
    // A chain has one beam fewer than it has robots: two for three, one for two, and none for the
    // last one standing.
    EXPECT_EQ(Beams(), 1);

    Kill(right->GetRoleProperty());
    StepSeconds(1);
    EXPECT_EQ(Beams(), 0);
    EXPECT_EQ(PlayerHits(), 0) << "the beams hurt";
}

}  // namespace
