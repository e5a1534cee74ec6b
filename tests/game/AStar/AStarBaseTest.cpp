/*
 * Checks the grid path search by comparing it with a plain scan on random grids, and by small
 * drawn grids whose answers can be read off by eye. Cells are named by column and row and turned
 * into world points by the grid itself, so the expected paths follow its own idea of a cell's
 * position. The edges count as much as the paths: points off the grid, blocked goals and a grid
 * that was never set up.
 */
#include "game/AStar/AStarBase.h"

#include "support/EngineTest.h"
#include "support/PathScan.h"

namespace {

// Cells of 0.1 from (-1, -1), the first row lowest; '#' is a barrier.
AStarBase Grid(const std::vector<std::string>& rows) {
    AStarBase grid;
    grid.GridInit(rows[0].size(), rows.size(), 0.1f, 0.1f, {-1, -1}, [&](Vector2 center, Vector2) {
        return rows[static_cast<int>((center.y + 1) * 10)][static_cast<int>((center.x + 1) * 10)] == '#';
    });
    return grid;
}

using AStarBaseTest = EngineTest;

TEST_F(AStarBaseTest, GivesExactlyThePathsOfAPlainScan) {
    int found = 0, unreachable = 0;
    for (int round = 0; round < 120; ++round) {
        // The barrier share steps through 0, 11, 22, 33, 44 and 55 percent, so open grids and
        // nearly closed ones both occur.
        const int width = Random::Int(1, 45), height = Random::Int(1, 35), barrierPercent = round % 6 * 11;
        AStarBase grid;
        grid.GridInit(width, height, 0.1f, 0.1f, {-2, 1},
                      [&](Vector2, Vector2) { return Random::Below(0, 100) < barrierPercent; });
        const auto anyCell = [&] { return grid.GetWorldPosByXY(Random::Below(0, width), Random::Below(0, height)); };
        for (int search = 0; search < 12; ++search) {
            const Vector3 start = anyCell(), target = anyCell();
            const auto path = grid.FindPath(start, target);
            ASSERT_EQ(path, PathScan(grid, start, target)) << "round " << round << ", search " << search;
            ++(path ? found : unreachable);
        }
    }
    // These floors keep the comparison from passing on one kind of answer alone, out of 1440
    // searches.
    EXPECT_GT(found, 500);
    EXPECT_GT(unreachable, 100);
}

TEST_F(AStarBaseTest, APathRunsBackFromTheTargetAndMaySlipBetweenCorners) {
    AStarBase grid = Grid({"..#.",  //
                           "..#.",  //
                           "##.."});
    const auto cell = [&](int x, int y) { return grid.GetWorldPosByXY(x, y); };

    // The start is left out and the target comes first. The step from (1, 1) to (2, 2) passes
    // between the barriers at (2, 1) and (1, 2).
    EXPECT_EQ(grid.FindPath(cell(0, 0), cell(3, 0)), AStarBase::Path({cell(3, 0), cell(3, 1), cell(2, 2), cell(1, 1)}));
    // Standing on the target already is an empty path, while an unreachable target is no path at
    // all.
    EXPECT_EQ(grid.FindPath(cell(1, 1), cell(1, 1)), AStarBase::Path());
    EXPECT_FALSE(grid.FindPath(cell(0, 0), cell(2, 0)));
    EXPECT_FALSE(grid.FindPath(cell(0, 0), {5, 0, 0}));
}

TEST_F(AStarBaseTest, APointBelongsToTheLastCentreNotBeyondIt) {
    const AStarBase grid = Grid(std::vector(70, std::string(90, '.')));
    for (const Vector3 center : grid.GetAllWorldPosByBarrier(false)) {
        ASSERT_EQ(grid.GetNodeByPosition(center)->WorldPos(), center);
        ASSERT_EQ(grid.GetNodeByPosition(center + Vector3(0.09f))->WorldPos(), center);
    }
    EXPECT_EQ(grid.GetNodeByPosition({-50, -50, 0})->Index(), 0);
    EXPECT_EQ(grid.GetNodeByPosition({50, 0, 0}), nullptr);
    // Beyond the right edge the index is still given, as column 90 where the last is 89, and such
    // a cell counts as a barrier.
    EXPECT_EQ(grid.GetNodeIndexByPosition({50, -1, 0}), std::optional(std::array{90, 0}));
    EXPECT_TRUE(grid.IsBarrierByXY(90, 0));
    EXPECT_EQ(grid.GetWorldPosByXY(-1, 0), Vector3(0, 0, 100));
}

TEST_F(AStarBaseTest, ABlockedGoalIsReplacedByAFreeCellFromFiveBeforeToFourAfter) {
    const AStarBase grid = Grid({".#########."});
    const auto cell = [&](int x) { return grid.GetWorldPosByXY(x, 0); };
    const Vector3 offCenter = cell(0) + Vector3(0.02f), nowhere(0, 0, 10000);

    EXPECT_EQ(grid.GetValidMovePosArray(offCenter), offCenter);
    // From cell 5 the search covers cells 0 to 9, where only 0 is free; from cell 6 it covers 1 to
    // 10, where only 10 is.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(grid.GetValidMovePosArray(cell(5)), cell(0));
    EXPECT_EQ(grid.GetValidMovePosArray(cell(6)), cell(10));
    EXPECT_EQ(Grid({"#"}).GetValidMovePosArray(cell(0)), nowhere);
    EXPECT_EQ(AStarBase().GetValidMovePosArray(cell(0)), nowhere);
    EXPECT_EQ(Logged("no path :"), 2);
}

}  // namespace
