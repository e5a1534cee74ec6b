// The game as the benchmarks see it: started once for the whole process, on its real content, with a fixed step and
// without window or sound. A busy fight is laid out in the first room of a floor: idle enemies, and bullets that fly
// across the open floor below them and are put back where they began before they reach anything.
#pragma once

#include <benchmark/benchmark.h>
#include <optional>

#include "engine/Engine.h"
#include "engine/Scripting.h"

class BulletBase;

class BenchGame {
public:
    static BenchGame& Get();

    // Makes the fight have that many bullets in flight, and `enemies` enemies.
    void Arrange(int bullets, int enemies);

    // One whole frame, drawing aside.
    void Frame();

    // Puts every bullet back where it began, so that none reaches a wall or a role. Call it outside the timing, as
    // often as ReturnFrames says.
    void ReturnBullets();
    static constexpr int returnFrames = 60;

    // Call it at the start of every timed frame: every returnFrames frames it returns the bullets, outside the timing.
    void ReturnBulletsWhenDue(benchmark::State& state);

    int Flying() const;

private:
    BenchGame();

    struct Flight {
        Ref<BulletBase> bullet;
        Vector3 from, dir;
    };

    void Launch(Flight& flight);

    std::optional<Engine> engine;
    int framesSinceReturn = 0;
    std::vector<Flight> flights;
    std::vector<Ref<SceneObject>> enemies;
};
