// Needs no scene, so that it can be built on its own with ThreadSanitizer.
#include "game/AStar/AStarWorker.h"

#include <gtest/gtest.h>

namespace {

// Runs the path worker on its own thread while the test keeps replacing and reading the grid, and
// checks that each request is answered once and in turn. The wall leaves a gap only at the top,
// from 3.5 up, so a path between the lower corners has to climb and come down again.
std::shared_ptr<AStarBase> GridWithWallAt(float wallX) {
    auto grid = std::make_shared<AStarBase>();
    grid->GridInit(40, 40, 0.1f, 0.1f, {0, 0},
                   [=](Vector2 center, Vector2) { return std::abs(center.x - wallX) < 0.1f && center.y < 3.5f; });
    return grid;
}

TEST(AStarWorkerTest, AnswersInOrderWhileTheGridIsRebuiltAndRead) {
    constexpr int requests = 300;
    AStarWorker worker;
    std::shared_ptr<AStarBase> grid = GridWithWallAt(2);
    worker.SetGrid(grid);
    worker.Start();

    int asked = 0, answered = 0;
    // The deadline turns a lost answer into a failed count instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (answered < requests && std::chrono::steady_clock::now() < deadline) {
        if (asked < requests) {
            worker.Request({{0.1f, 0.1f}, {3.9f, 0.1f}, [&answered, turn = asked++](const AStarBase::Path& path) {
                                EXPECT_EQ(answered++, turn);
                                // Straight across would be about 38 steps; over the wall it takes
                                // more than 60, wherever the wall stands.
                                EXPECT_GT(path.size(), 60u);
                            }});
        }
        EXPECT_FALSE(grid->GetNodeByPosition({0.1f, 0.1f, 0})->IsBarrier());
        worker.SetGrid(grid = GridWithWallAt(1 + answered % 3));
        // The callbacks run here, on the test's thread, so the counter they share needs no lock.
        for (const AStarWorker::GMessageStr& message : worker.TakeMessages()) {
            const auto& found = std::any_cast<const AStarWorker::AStarRes&>(message.value);
            found.call(found.result);
        }
    }
    EXPECT_EQ(answered, requests);
}

}  // namespace
