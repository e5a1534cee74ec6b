// A whole frame of the game, drawing aside, in a fight with bullets in flight among enemies. Its counter `allocs` is
// the heap allocations of a frame while nothing hits.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int enemies = 30;

void Flight(benchmark::State& state) {
    BenchGame& game = BenchGame::Get();
    game.Arrange(static_cast<int>(state.range(0)), enemies);

    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        game.ReturnBulletsWhenDue(state);
        const AllocationCounter counter;
        game.Frame();
        allocations += counter.Count();
        ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocations) / std::max(frames, 1L);
    state.counters["flying"] = game.Flying();
}

}  // namespace

BENCHMARK(Flight)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
