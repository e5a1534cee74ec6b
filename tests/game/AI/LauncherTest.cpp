/*
 * Puts a launcher into a real fight room and checks how it sends out its swarm of drones, when the
 * figure that gathers them starts to drift, and what a pause, damage and death do to the launch.
 * The fixture brings the launcher in as a wave enemy, which also sets the launch going, so the
 * tests time their waits from the end of the setup. They compare the drones active in the scene,
 * the launcher's own count and the number in the pool with one full swarm. The clock runs on from
 * step to step, so changing one wait shifts the checks after it.
 */
#include "game/AI/EnemyRoomTest.h"
#include "game/AI/robots/Robot_5AIB.h"
#include "game/AI/robots/Robot_5AircraftAIB.h"
#include "game/bullet/BulletArrayEntity.h"
#include "game/bullet/BulletBase.h"

namespace {

constexpr const char* dronePool = "prefabs/enemy/drone";

// In the scavengers' camp, with the launcher at the west and the player by the south wall.
class LauncherTest : public EnemyRoomTest {
protected:
    static constexpr int campRows = 13;
    // Eighteen drones, which at five a second need about 3.4 s from the first to the last.
    static constexpr int dronesInFigure = 3 * 6;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_30");
        // The player has to stand in place before the launcher arrives, because the figure is
        // expected beside the player as soon as the setup ends.
        PlacePlayer(Cell(11, 10, campRows));
        launcher = BringWaveEnemy("launcher", Cell(4, 5, campRows)).As<Robot_5AIB>();
        figure = launcher->GetTransform()->Find("figure")->GetComponent<BulletArrayEntity>();
    }

    static std::vector<Ref<Robot_5AircraftAIB>> Drones() {
        auto drones = Scenes::FindAll<Robot_5AircraftAIB>();
        // Inactive drones are dropped, so one that is put away is not counted as out.
        std::erase_if(drones, [](auto drone) { return !drone->GetSceneObject()->ActiveInHierarchy(); });
        return drones;
    }

    Ref<Robot_5AIB> launcher;
    Ref<BulletArrayEntity> figure;
};

TEST_F(LauncherTest, ItSendsOneSwarmADroneEveryFifthOfASecondToTheFigureBesideThePlayer) {
    EXPECT_EQ(launcher->AircraftCount(), dronesInFigure);
    EXPECT_LT(glm::distance(PositionOf(figure), PositionOf(Player())), 1.5f) << "the figure is not beside the player";

    // Releases at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s make six. The odd 0.05 s keeps the check clear
    // of the edge of a release.
    StepSeconds(1.05f);
    EXPECT_EQ(std::ssize(Drones()), 6);
    GameMgr::SetGamePause();
    StepSeconds(2);
    EXPECT_EQ(std::ssize(Drones()), 6) << "the pause let drones out";
    GameMgr::SetGameResume();
    // With the pause left out, 1.05 + 3 = 4.05 s have run, past the last release at 17 * 0.2 = 3.4
    // s.
    StepSeconds(3);
    const auto drones = Drones();
    ASSERT_EQ(std::ssize(drones), dronesInFigure);
    const Vector2 hatch = launcher->TargetPos()->Position();
    for (const auto drone : drones) {
        EXPECT_THAT(PositionOf(drone), IsWithin(hatch, 0.01f)) << "a drone flies off";
        EXPECT_TRUE(drone->GetTransform()->IsInside(figure->GetTransform()));
        EXPECT_EQ(drone->GetRoleProperty()->RoleType(), RoleTypeEnum::UNKOWN);
        EXPECT_EQ(drone->GetRoleAction()->GetAnimatingName(), "MOVE");
    }
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 1) << "drones hold the doors";

    // Found again and again, it has its one swarm out.
    launcher->BeFoundTarget();
    // Long enough for a whole second swarm, so an unchanged count shows that none was begun.
    StepSeconds(6);
    EXPECT_EQ(std::ssize(Drones()), dronesInFigure);
    EXPECT_FALSE(figure->Drifting());

    // A drone that is shot down opens no door; the launcher does.
    Kill(drones[0]->GetRoleProperty());
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 1);
    Kill(launcher->GetRoleProperty());
    EXPECT_EQ(GGameState::CurrentRoomEnemySum(), 0);
    EXPECT_EQ(std::ranges::count(dead, launcher->GetRoleProperty()), 1);
}

TEST_F(LauncherTest, DronesThatReportBackDropABombAndGoHomeAndTheLastSendsTheFigureFlying) {
    StepSeconds(4);
    const auto drones = Drones();
    ASSERT_EQ(std::ssize(drones), dronesInFigure);
    // Bullets already about are counted first, so that only the difference is put down to the
    // drones.
    const int bombsBefore = std::ranges::count_if(
        Scenes::FindAll<BulletBase>(), [](auto bullet) { return bullet->castTag == ConstDefine::PlayerTag; });
    for (const auto drone : drones) {
        // The message name is built from the drone itself, so each one has to be told separately.
        MessageCenter::MessageDispatch(GTransformExtensions::HashName(drone, Robot_5AircraftAIB::followFinishMsg));
    }
    EXPECT_EQ(launcher->AircraftCount(), 0);
    StepSeconds(0.8f);
    EXPECT_FALSE(figure->Drifting()) << "the figure flies before its second";
    EXPECT_EQ(ObjPool::CountInPool(dronePool), dronesInFigure);
    const int bombs = std::ranges::count_if(Scenes::FindAll<BulletBase>(),
                                            [](auto bullet) { return bullet->castTag == ConstDefine::PlayerTag; });
    EXPECT_EQ(bombs - bombsBefore, dronesInFigure);

    // It was set down on the player, who has stepped aside since.
    PlacePlayer(PositionOf(Player()) + Vector2(1.2f, 0));
    const Vector2 set = PositionOf(figure), target = PositionOf(Player());
    // This brings the wait since the last report from 0.8 to 1.2 s, across the one second that the
    // figure holds still.
    StepSeconds(0.4f);
    EXPECT_TRUE(figure->Drifting());
    StepSeconds(0.5f);
    EXPECT_LT(glm::distance(PositionOf(figure), target), glm::distance(set, target)) << "it drifts away";
}

TEST_F(LauncherTest, ItsHatchShakesLooseAtTenHeartsAndItsDeathLeavesNoDroneBehind) {
    StepSeconds(0.5f);
    const int sent = std::ssize(Drones());
    // Some drones must be out and some still held back, or the checks after the death would prove
    // nothing.
    ASSERT_GT(sent, 0);
    ASSERT_LT(sent, dronesInFigure);

    // The first hit stops just short of the mark and the second, of a single heart, reaches it,
    // which pins the threshold from both sides.
    launcher->Hitted({.enemyRole = Player(), .damage = 13});
    EXPECT_NE(launcher->GetRoleAction()->GetAnimatingName(), "BREAK");
    launcher->Hitted({.enemyRole = Player(), .damage = 1});
    EXPECT_EQ(launcher->GetRoleAction()->GetAnimatingName(), "BREAK");

    Kill(launcher->GetRoleProperty());
    StepSeconds(5);
    EXPECT_EQ(std::ssize(Drones()), sent) << "it launches after its death";
    // What was never sent stays in the pool: with 3 out, 15 remain.
    EXPECT_EQ(ObjPool::CountInPool(dronePool), dronesInFigure - sent);
}

}  // namespace
