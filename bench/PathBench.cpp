// The game's path search against the plain scan that defines its paths, on long ways across the largest room.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/physics/Physics.h"
#include "game/AStar/AStarBase.h"
#include "game/core/ConstDefine.h"
#include "support/PathScan.h"

namespace {

constexpr const char* roomFolder = "prefabs/level1Room_rebuild";
constexpr float cellSize = 0.1f;  // As the game's grid.
// Each layer constant is a bit index, so the shifts build one mask with a bit for each kind of
// obstacle.
constexpr LayerMask blockingLayers =
    1 << ConstDefine::BarrierLayer | 1 << ConstDefine::AstarBarrierLayerIndex | 1 << ConstDefine::BulBarrierLayer;
constexpr Vector3 aside{100, 0, 0};  // Away from the room that the game has open.
constexpr int ways = 12;

struct Room {
    AStarBase grid;
    std::vector<std::pair<Vector3, Vector3>> ends;
};

// Takes the area of the box spanned by the room's two marker objects, whichever corners they stand
// at. A room lacking either marker gets 0 and so can never win the strict comparison in
// LargestRoom.
float AreaOf(Ref<SceneObject> room) {
    const Ref<Transform> start = room->GetTransform()->Find("aStarBoxStart");
    const Ref<Transform> end = room->GetTransform()->Find("aStarBoxEnd");
    if (!start || !end) return 0;
    const Vector2 size = glm::abs(Vector2(end->Position() - start->Position()));
    return size.x * size.y;
}

// The grid of the largest fight room, made as the game makes it, and far-apart ends of ways through it.
const Room& LargestRoom() {
    // Built on the first call and shared by both benchmarks, so they time the same ways.
    // BenchGame::Get comes first because templates and physics need a running engine.
    static const Room room = [] {
        BenchGame::Get();
        std::string largest;
        float largestArea = 0;
        for (const auto& file : std::filesystem::directory_iterator(Resources::DefaultFolder() / roomFolder)) {
            const std::string path = fmt::format("{}/{}", roomFolder, file.path().stem().string());
            const float area = AreaOf(Templates::Load(path));
            if (area > largestArea) largest = path, largestArea = area;
        }
        const Ref<SceneObject> made = Templates::Spawn(largest);
        made->GetTransform()->SetPosition(made->GetTransform()->Position() + aside);
        // One frame lets the moved room pass through its first-frame steps and a physics step
        // before the grid asks Physics what is blocked.
        BenchGame::Get().Frame();

        Room built;
        const Vector2 start(made->GetTransform()->Find("aStarBoxStart")->Position());
        const Vector2 end(made->GetTransform()->Find("aStarBoxEnd")->Position());
        // The conversion truncates: a side of 7.95 gives 79 cells, and the partial one is dropped.
        const glm::ivec2 cells(glm::abs(end - start) / cellSize);
        built.grid.GridInit(
            cells.x, cells.y, cellSize, cellSize, glm::min(start, end),
            [](Vector2 centre, Vector2 size) { return Physics::AnyInBox(centre, size, blockingLayers); });
        const std::vector<Vector3>& free = built.grid.GetAllWorldPosByBarrier(false);
        const float diagonal = glm::length(Vector2(cells) * cellSize);
        // Tries at most 97 starts spread over the free cells. With 970 of them the stride is 11,
        // and i = 11 pairs cell 11 with cell 969 - 77 = 892. The remainder keeps the second index
        // in range, and with no free cells the loop never runs.
        for (std::size_t i = 0; std::ssize(built.ends) < ways && i < free.size(); i += free.size() / 97 + 1) {
            const Vector3 from = free[i], to = free[free.size() - 1 - (i * 7 % free.size())];
            // Only pairs more than 0.6 of the grid's diagonal apart and joined by a path are kept,
            // so there may be fewer than 12.
            if (glm::distance(from, to) > diagonal * 0.6f && built.grid.FindPath(from, to))
                built.ends.emplace_back(from, to);
        }
        fmt::print(stderr, "bench: paths across {} ({} by {} cells), {} ways\n", largest, cells.x, cells.y,
                   built.ends.size());
        return built;
    }();
    return room;
}

void PathSearch(benchmark::State& state) {
    // Fetched and copied before the loop, so neither the building of the room nor the copy is
    // timed.
    AStarBase grid = LargestRoom().grid;
    for (auto _ : state) {
        for (const auto& [from, to] : LargestRoom().ends) benchmark::DoNotOptimize(grid.FindPath(from, to));
    }
}

void PathScanBench(benchmark::State& state) {
    const Room& room = LargestRoom();
    for (auto _ : state) {
        for (const auto& [from, to] : room.ends) benchmark::DoNotOptimize(PathScan(room.grid, from, to));
    }
}

}  // namespace

BENCHMARK(PathSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(PathScanBench)->Name("PathScan")->Unit(benchmark::kMillisecond);
