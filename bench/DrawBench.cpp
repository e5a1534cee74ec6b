// A busy fight drawn with the display on. Its counter `draws` is the draw calls of a frame.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/window/Window.h"

namespace {

constexpr int bullets = 2000, enemies = 30;

void Draw(benchmark::State& state) {
    BenchGame& game = BenchGame::Get();
    static Window window(Window::Options{.title = "bench", .size = {1280, 720}, .offscreen = true});
    game.Arrange(bullets, enemies);

    for (auto _ : state) {
        game.ReturnBulletsWhenDue(state);
        game.Frame();
        window.Draw();
        window.Present();
    }
    state.counters["draws"] = window.DrawCalls();
}

}  // namespace

BENCHMARK(Draw)->Unit(benchmark::kMillisecond);
