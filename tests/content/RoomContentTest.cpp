// What the game's code relies on in every room that a door can lead to.
#include <set>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/AI/gun/NormalGunAIB.h"
#include "game/AI/monsters/NMonster_5AIB.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/data/GAssetMgr.h"
#include "game/levels/GDoorCtr.h"
#include "game/levels/GRoomBossSpawn.h"
#include "game/levels/GRoomEnemyTrapSpawn.h"
#include "game/levels/GRoomSpawn.h"
#include "game/roles/EnemyRoleProperty.h"
#include "support/GameTest.h"

namespace {

// SetUp adds "room_" and the test's parameter to this, so parameter "5" loads
// prefabs/level1Room_rebuild/room_5.
const std::string folder = "prefabs/level1Room_rebuild/";
// These drive both the general tests and the fight-room tests below. Rooms "6" and "fit" are kept
// out, since they would have to meet the rules on doors, traps and waves as well.
const std::vector<std::string> fightRooms = {"5",  "7",  "8",  "9",  "10", "11", "12", "15", "16", "18",
                                             "19", "20", "22", "24", "25", "26", "27", "28", "30"};
// Children that each room must have under these exact names, as PositionOf uses what it finds
// without a check.
constexpr std::array startPoints = {"startLeftPos", "startMiddlePos", "startRightPos"};
constexpr Vector2 playerSize{0.3f, 0.25f};  // With some room to spare.

using Cell = std::array<int, 2>;

// The path cells that can be reached from a point by straight steps, through cells whose centre `fits`.
std::set<Cell> Flood(Vector3 from, const std::function<bool(Vector2)>& fits) {
    // Reads the grid that AStarMgr shares, so GridInit01 must have run for this room first. The
    // start must lie on the grid, or value() throws.
    const AStarBase& grid = AStarMgr::GetStarBase();
    std::set<Cell> reached;
    for (std::vector<Cell> open = {grid.GetNodeIndexByPosition(from).value()}; !open.empty();) {
        const auto [x, y] = open.back();
        open.pop_back();
        // The start cell passes through the same checks as the rest, so a blocked start gives an
        // empty set. Neighbours are pushed without a check of their range or of repeats: a cell
        // may wait on the stack several times, and the flood stops at the grid's edge only because
        // IsBarrierByXY must answer true there.
        if (grid.IsBarrierByXY(x, y) || reached.contains({x, y}) || !fits(grid.GetWorldPosByXY(x, y))) continue;
        reached.insert({x, y});
        open.insert(open.end(), {Cell{x + 1, y}, Cell{x - 1, y}, Cell{x, y + 1}, Cell{x, y - 1}});
    }
    return reached;
}

bool PlayerFits(Vector2 feet) {
    // The box is raised by half its height, 0.125, so that it stands on the feet: for feet at y =
    // 2 it spans 2 to 2.25.
    return !Physics::AnyInBox(feet + Vector2(0, playerSize.y / 2), playerSize, ConstDefine::Barrier2xLayer);
}

class RoomContentTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // A failed assertion in SetUp keeps the test body from running, so the tests can use the
        // room without asking whether it is there.
        room = Templates::Spawn(folder + "room_" + GetParam());
        ASSERT_TRUE(room);
    }

    Vector3 PositionOf(const char* child) const { return room->GetTransform()->Find(child)->Position(); }

    // A gun robot is handed its gun by name, and a brooder the side that it faces; anything else fights with what its
    // template gives it.
    static void ExpectArmed(const std::vector<FloorEnemySpawnItemDetail>& details) {
        // A failed ASSERT leaves only this helper: the rest of the group goes unchecked, while the
        // calling test carries on with its next group.
        for (const auto& detail : details) {
            const GAssetPrefabInfo* asset = GAssetMgr::GetRoleAssetData(detail.enemyName);
            ASSERT_TRUE(asset) << detail.enemyName;
            const Ref<SceneObject> enemy = Templates::Load(asset->prefabPath);
            ASSERT_TRUE(enemy) << detail.enemyName;
            if (enemy->GetComponent<NormalGunAIB>()) {
                EXPECT_TRUE(GAssetMgr::GetGunAssetData(detail.param)) << detail.enemyName << " has no gun";
            } else if (enemy->GetComponent<NMonster_5AIB>()) {
                EXPECT_TRUE(detail.param == "Left" || detail.param == "Right") << detail.enemyName << " faces nowhere";
            } else {
                EXPECT_EQ(detail.param, "") << detail.enemyName;
            }
        }
    }

    Ref<SceneObject> room;
};

// Empty subclasses, because parameters are bound to a suite: each kind of room gets its own tests
// while sharing the set-up and helpers above.
class FightRoomContentTest : public RoomContentTest {};
class BossRoomContentTest : public RoomContentTest {};

TEST_P(RoomContentTest, AllOfTheFloorCanBeReachedFromEveryStartPoint) {
    // Must come before the floods and the reference below, which all work on the grid laid between
    // these two corners.
    AStarMgr::Instance().GridInit01(PositionOf("aStarBoxStart"), PositionOf("aStarBoxEnd"));
    const AStarBase& grid = AStarMgr::GetStarBase();

    std::vector<Vector3> goals;
    for (const auto& door : room->GetComponentsInChildren<GDoorCtr>()) {
        EXPECT_EQ(door->GetTransform()->Parent(), room->GetTransform());
        // The goal is the floor just below the door, not the door itself: a door at y = 3 asks for
        // the cell at y = 2.75.
        goals.push_back(door->GetTransform()->Position() - Vector3(0, 0.25f, 0));
    }
    for (const auto& trap : room->GetComponentsInChildren<GRoomEnemyTrapSpawn>()) {
        goals.push_back(trap->GetTransform()->Position());
    }

    for (const char* start : startPoints) {
        SCOPED_TRACE(start);
        // Two floods from each start. This one ignores size and must cover every free cell; the
        // later one admits only cells where the player's box fits, so it may miss narrow corners
        // but must still reach each door and trap point.
        const auto pathCells = Flood(PositionOf(start), [](Vector2) { return true; });
        for (const Vector3 free : grid.GetAllWorldPosByBarrier(false)) {
            // A nudge, since a point a hair before a centre belongs to the cell before.
            ASSERT_TRUE(pathCells.contains(*grid.GetNodeIndexByPosition(free + 0.01f)))
                << "a pocket at " << free.x << ", " << free.y;
        }
        const auto playerCells = Flood(PositionOf(start), PlayerFits);
        EXPECT_FALSE(playerCells.empty());
        for (const Vector3 goal : goals) {
            EXPECT_TRUE(playerCells.contains(*grid.GetNodeIndexByPosition(goal))) << goal.x << ", " << goal.y;
        }
    }
}

// The camera swings on arcs round the origin, which would be wide ones inside the room.
TEST_P(RoomContentTest, LiesClearOfTheOrigin) {
    constexpr float clearance = 3;
    const Vector3 low = PositionOf("aStarBoxStart"), high = PositionOf("aStarBoxEnd");
    // Taking the smaller corner lets the two markers stand in either order. Corners at x = 4 and
    // 20 pass, 2 and 20 fail, and a room on the negative side fails however far away it lies.
    EXPECT_GT(std::min(low.x, high.x), clearance);
    EXPECT_GT(std::min(low.y, high.y), clearance);
}

TEST_P(RoomContentTest, StartPointsTouchNothing) {
    for (const char* start : startPoints) {
        std::array<Ref<Collider>, 8> buffer;
        // The box is lifted by half its height so that it rests on the start point. No layer is
        // given, unlike in PlayerFits, so the search isn't narrowed to barriers.
        for (const auto& touched : Physics::OverlapBox(PositionOf(start) + Vector3(0, 0.2f, 0), {0.4f, 0.4f}, buffer)) {
            ADD_FAILURE() << start << " touches " << touched->Name();
        }
    }
}

TEST_P(FightRoomContentTest, HasExitsAndTrapPointsButNoEnemyOfItsOwn) {
    EXPECT_THAT(room->GetComponentsInChildren<GDoorCtr>().size(), testing::AnyOf(2, 3));
    EXPECT_FALSE(room->GetComponentInChildren<EnemyRoleProperty>());

    const auto traps = room->GetTransform()->Find("spawnPos")->GetComponentsInChildren<GRoomEnemyTrapSpawn>();
    EXPECT_FALSE(traps.empty());
    for (const auto& trap : traps) {
        const Vector2 point = trap->GetTransform()->Position();
        EXPECT_FALSE(Physics::AnyInCircle(point, 0.45f, ConstDefine::Barrier2xLayer)) << "the trap point is cramped";
        for (const char* start : startPoints) EXPECT_GT(glm::distance(point, Vector2(PositionOf(start))), 2) << start;

        // Made anew for each trap point, so that a type filled in by one can't pass for the answer
        // of the next.
        GTrapSpawnCloneEntity spawned;
        EXPECT_EQ(trap->SpawnInit(1, spawned), 1);
        EXPECT_EQ(spawned.type, GRoomTrapSpawnRoleType::SPE);
    }
}

TEST_P(FightRoomContentTest, WavesAreArmedAndRiseThroughAllDifficulties) {
    using enum RoomEnemySpwanType;
    const auto spawner = room->GetTransform()->Find("spawnPos")->GetComponent<GRoomSpawn>();
    float easierHearts = 0;
    // The order matters, as each difficulty is measured against the one before it. Three enemies
    // of 4 hearts and two of 10 make 32, so the next difficulty needs more than 32. Since the
    // count starts from 0, FIRST must have enemies too.
    for (const auto difficulty : {FIRST, EASY, NORMAL, HARD}) {
        float hearts = 0;
        const auto table = spawner->GetRoomEnemySpwanItem(difficulty);
        for (const auto& wave : table.spawnItemTurn) {
            ExpectArmed(wave.itemDetails);
            for (const auto& detail : wave.itemDetails) {
                const auto* row = GAssetMgr::GetEnemyRoleEntityInfo(detail.enemyName);
                ASSERT_TRUE(row) << detail.enemyName;
                hearts += detail.enemyNumber * row->heartNum;
            }
        }
        EXPECT_GT(hearts, easierHearts) << "difficulty " << static_cast<int>(difficulty);
        // Taken over even after a failure, so that one weak difficulty is reported once: with 10,
        // 30, 20 and 25 hearts only the 20 fails.
        easierHearts = hearts;
    }
}

TEST_P(BossRoomContentTest, HoldsTheBossAndArmedEscorts) {
    // The boss stands in the room's template, whereas a fight room must hold no enemy. Only the
    // escorts come from the rounds, and they follow the same arming rules as the waves.
    EXPECT_TRUE(room->GetComponentInChildren<EnemyRoleProperty>());
    const auto& rounds = room->GetComponentInChildren<GRoomBossSpawn>()->Rounds();
    EXPECT_FALSE(rounds.empty());
    for (const auto& round : rounds) {
        for (const auto& group : round.roundDetails) ExpectArmed(group.itemDetails);
    }
}

// A door shows what lies behind it on its sign, which must read from across the room: it is some 50 pixels wide at 720
// lines, and nothing of the room is drawn over it.
TEST_P(RoomContentTest, EachDoorsSignIsLargeAndInTheOpen) {
    constexpr float leastWidth = 0.28f;
    Step(2);
    for (const auto door : room->GetComponentsInChildren<GDoorCtr>()) {
        if (door->doorType == GDoorType::CLOSE) continue;
        // The first item of the table serves as a sample for the sign, so the table must not be
        // empty. The bounds are read only after this call.
        door->SetProsthesis(GAssetMgr::AssetPrefabJsonData().proInfos.front().nameID);
        const auto sign = door->GetTransform()->Find("sign")->GetComponent<SpriteRenderer>();
        const Bounds shown = sign->WorldBounds();
        EXPECT_GE(std::max(shown.Size().x, shown.Size().y), leastWidth) << door->Path();
        for (const auto drawn : room->GetComponentsInChildren<SpriteRenderer>()) {
            // Equal depth counts as covering the sign: with the sign at depth 5, sprites at 5 and
            // 7 must keep clear of it and one at 4 is ignored. Disabled renderers and those
            // without a sprite can't hide anything.
            if (drawn == sign || !drawn->Enabled() || !drawn->GetSprite() || drawn->GetDepth() < sign->GetDepth())
                continue;
            EXPECT_FALSE(drawn->WorldBounds().Overlaps(shown))
                << drawn->Path() << " hides the sign of " << door->Path();
        }
    }
}

// Names each test after its room instead of its index. GoogleTest takes only letters, digits and
// underscores here, and no name twice within one instantiation.
constexpr auto byName = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(Fight, RoomContentTest, testing::ValuesIn(fightRooms), byName);
// Needs a prefix other than Fight, as both lists feed the same suite. Room 6 runs the general
// tests from here and the boss test from the last line.
INSTANTIATE_TEST_SUITE_P(Other, RoomContentTest, testing::Values("6", "fit"), byName);
INSTANTIATE_TEST_SUITE_P(Fight, FightRoomContentTest, testing::ValuesIn(fightRooms), byName);
INSTANTIATE_TEST_SUITE_P(Boss, BossRoomContentTest, testing::Values("6"), byName);

}  // namespace
