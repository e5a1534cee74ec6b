#include "engine/time/Routines.h"
#include "game/AI/EnemyKinds.h"
#include "game/AI/EnemyRoomTest.h"
#include "game/AI/robots/Monster_1Action.h"
#include "game/AI/robots/Robot_5AircraftAIB.h"
#include "game/bullet/BulletBase.h"
#include "game/bullet/kinds/BulletLine4.h"
#include "game/bullet/kinds/DogRocketBullet.h"
#include "game/core/data/GAssetMgr.h"

namespace {

// What a player sees of one robot kind, by its asset name. `Attacks` counts what the player would notice of its
// attacks so far: shots, rockets in the air, beams, a roll under way.
struct RobotKind {
    std::string nameID;
    std::function<int(Ref<AIBehaviour>)> attacks;
    // From being told that it has found the player to its first attack; none for a kind that never attacks.
    std::optional<std::pair<float, float>> firstAttack;
    bool moves = false;
    int brought = 1;  // Side by side, for a kind that works in company.
    AngerLevel anger = AngerLevel::LOW;
};

int Rockets() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<DogRocketBullet>(),
                                                  [](Ref<DogRocketBullet> rocket) { return rocket->IsAlive(); }));
}

int Beams() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<BulletLine4>(), [](Ref<BulletLine4> beam) {
        return beam->ActiveInHierarchy() && beam->Owner();
    }));
}

// Shots aimed at the player: laid out, or also on their way.
int ShotsAtThePlayer(bool flyingOnly) {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<BulletBase>(), [=](Ref<BulletBase> bullet) {
        return bullet->castTag == ConstDefine::PlayerTag && (!flyingOnly || (bullet->IsAlive() && bullet->canMove));
    }));
}

int Drones() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<Robot_5AircraftAIB>(), [](auto drone) {
        return drone->ActiveInHierarchy() && drone->GetRoleProperty()->Alive();
    }));
}

class RobotKindsTest : public EnemyRoomTest {
protected:
    static constexpr int hallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(9, 3, hallRows));
    }

    // Every robot of the family, as the asset table lists it; a kind missing from the table below fails.
    std::vector<RobotKind> Kinds() {
        const std::vector<RobotKind> table = {
            {.nameID = "lunger",
             .attacks = [](Ref<AIBehaviour> robot) { return robot->GetComponent<Monster_1Action>()->roll ? 1 : 0; },
             // Five seconds of following, the curl and a second's aim.
             .firstAttack = std::pair(6.0f, 7.5f),
             .moves = true},
            {.nameID = "popper",
             .attacks = [this](Ref<AIBehaviour>) { return EnemyShots(); },
             // One to three seconds sunk, the rise and the wind-up.
             .firstAttack = std::pair(2.0f, 4.5f),
             .anger = AngerLevel::MIDDLE},
            {.nameID = "rocketDog",
             .attacks = [](Ref<AIBehaviour>) { return Rockets(); },
             .firstAttack = std::pair(0.1f, 0.6f)},
            {.nameID = "sentry", .attacks = [this](Ref<AIBehaviour>) { return EnemyShots(); }},
            {.nameID = "linker",
             .attacks = [](Ref<AIBehaviour>) { return Beams(); },
             .firstAttack = std::pair(0.9f, 1.3f),
             .brought = 3},
            {.nameID = "dasher",
             .attacks = [](Ref<AIBehaviour>) { return ShotsAtThePlayer(true); },
             // Five seconds, three dashes of 0.3 s, and its arc lit.
             .firstAttack = std::pair(6.5f, 7.0f),
             .moves = true},
            {.nameID = "caster",
             .attacks = [](Ref<AIBehaviour>) { return ShotsAtThePlayer(false); },
             // A second, then its rod rises to the frame of the cast.
             .firstAttack = std::pair(1.8f, 2.3f),
             .moves = true},
            {.nameID = "launcher",
             .attacks = [](Ref<AIBehaviour>) { return Drones(); },
             // The first drone rises at once, and the next a fifth of a second later.
             .firstAttack = std::pair(0.15f, 0.3f)},
        };
        std::vector<RobotKind> kinds;
        for (const GAssetPrefabInfo& row : GAssetMgr::AssetPrefabJsonData().roleInfos) {
            const auto kind = std::ranges::find(table, row.nameID, &RobotKind::nameID);
            if (kind != table.end()) kinds.push_back(*kind);
        }
        EXPECT_EQ(kinds.size(), table.size()) << "a kind of the table is not in the asset table";
        // The launcher's drone is tried with the launcher.
        const std::set<std::string> triedApart = {"drone"};
        for (const std::string& robot : KindsOf(EnemyFamily::Robot)) {
            EXPECT_TRUE(triedApart.contains(robot) || std::ranges::count(table, robot, &RobotKind::nameID))
                << robot << " has no row here";
        }
        return kinds;
    }

    std::vector<Ref<AIBehaviour>> Bring(const RobotKind& kind) {
        std::vector<Ref<AIBehaviour>> robots;
        for (int i = 0; i < kind.brought; ++i) {
            const Vector2 at = Cell(5 + 3.0f * i, 9, hallRows);
            robots.push_back(
                BringWaveEnemy(kind.nameID, at, "", [&](Ref<AIBehaviour> robot) { robot->SetAngerLevel(kind.anger); }));
        }
        return robots;
    }

    // The first robot of the kind, just past the start of its first attack; none when it never attacks.
    Ref<AIBehaviour> BringInMidAttack(const RobotKind& kind) {
        const Ref<AIBehaviour> robot = Bring(kind).front();
        const int before = kind.attacks(robot);
        if (!StepUntil([&] { return kind.attacks(robot) > before; }, 8)) return nullptr;
        StepSeconds(0.1f);
        return robot;
    }

    // Runs the check on each kind that attacks, caught just past the start of its first attack, and kills it after.
    void InMidAttack(const std::function<void(const RobotKind&, Ref<AIBehaviour>)>& check) {
        for (const RobotKind& kind : Kinds()) {
            if (!kind.firstAttack) continue;
            SCOPED_TRACE(kind.nameID);
            const Ref<AIBehaviour> robot = BringInMidAttack(kind);
            EXPECT_TRUE(robot) << "it never attacked";
            if (robot) {
                check(kind, robot);
                Kill(robot->GetRoleProperty());
            }
            Clear();
        }
    }

    void Clear() {
        GameMgr::CleanAllEnemy();
        for (const Ref<BulletBase> bullet : Scenes::FindAll<BulletBase>()) {
            if (bullet->ActiveInHierarchy() && bullet->Owner() != Player()) bullet->GetSceneObject()->SetActive(false);
        }
        StepSeconds(1);
    }
};

TEST_F(RobotKindsTest, EachFindsThePlayerAttacksOnTimeTakesHitsAndDiesOnceLeavingNothingRunning) {
    for (const RobotKind& kind : Kinds()) {
        SCOPED_TRACE(kind.nameID);
        const int routinesBefore = Routines::Count();
        const std::vector<Ref<AIBehaviour>> robots = Bring(kind);
        const Ref<AIBehaviour> robot = robots.front();
        const Vector2 start = PositionOf(robot);
        const int before = kind.attacks(robot);

        const double found = Clock::Time();
        const bool attacked = StepUntil([&] { return kind.attacks(robot) > before; }, 8);
        const auto seconds = static_cast<float>(Clock::Time() - found);
        if (kind.firstAttack) {
            ASSERT_TRUE(attacked);
            EXPECT_GE(seconds, kind.firstAttack->first);
            EXPECT_LE(seconds, kind.firstAttack->second);
        } else {
            EXPECT_FALSE(attacked);
        }
        EXPECT_EQ(robot->GetAttackTarget(), Player()->GetTransform()) << "it never found the player";
        EXPECT_EQ(glm::distance(PositionOf(robot), start) > 0.2f, kind.moves);

        // Hurt, where it can be; and dead once.
        StepUntil([&] { return robot->canBeHurt && robot->GetRoleProperty()->Visible(); }, 6);
        const float heart = robot->GetRoleProperty()->Heart();
        robot->Hitted({.enemyRole = Player(), .damage = 1});
        EXPECT_LT(robot->GetRoleProperty()->Heart(), heart);
        for (const Ref<AIBehaviour> each : robots) Kill(each->GetRoleProperty());
        EXPECT_EQ(std::ranges::count(dead, robot->GetRoleProperty()), 1);

        const int attacksAtDeath = kind.attacks(robot);
        StepSeconds(6);
        EXPECT_LE(kind.attacks(robot), attacksAtDeath) << "it attacks after its death";
        EXPECT_EQ(robot->GetRoleState(), RoleState::DEAD);
        EXPECT_LE(Routines::Count(), routinesBefore) << "something of it still runs";
        Clear();
    }
}

// The pause holds an attack where it is; after it, the attack goes on as it would have.
TEST_F(RobotKindsTest, APauseInMidAttackChangesNothingButTheTime) {
    InMidAttack([&](const RobotKind& kind, Ref<AIBehaviour> robot) {
        const Vector2 held = PositionOf(robot);
        const int heldAttacks = kind.attacks(robot);
        const std::string clip = robot->GetRoleAction()->GetAnimatingName();
        GameMgr::SetGamePause();
        StepSeconds(3);
        EXPECT_EQ(PositionOf(robot), held);
        EXPECT_EQ(kind.attacks(robot), heldAttacks);
        EXPECT_EQ(robot->GetRoleAction()->GetAnimatingName(), clip);
        GameMgr::SetGameResume();

        StepSeconds(2);
        EXPECT_TRUE(robot->GetRoleProperty()->Alive());
    });
}

TEST_F(RobotKindsTest, AFreezeHoldsItWhereItStandsForFiveSecondsAndThenItFightsOn) {
    InMidAttack([&](const RobotKind& kind, Ref<AIBehaviour> robot) {
        const Vector2 held = PositionOf(robot);
        const int heldAttacks = kind.attacks(robot);
        robot->Freeze();
        StepSeconds(2.5f);
        robot->Freeze();  // Makes it no longer.
        StepSeconds(2.3f);
        // Its neighbours may still push it a little.
        EXPECT_THAT(PositionOf(robot), IsWithin(held, 0.2f));
        EXPECT_LE(kind.attacks(robot), heldAttacks);

        StepSeconds(0.6f);
        EXPECT_FALSE(robot->IsFrozen());
        if (kind.moves) {
            EXPECT_TRUE(StepUntil([&] { return PositionOf(robot) != held; }, 8)) << "it stays where it was";
        }
    });
}

}  // namespace
