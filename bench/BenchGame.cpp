#include "BenchGame.h"

#include "game/AI/AIBehaviour.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RoleProperty.h"

namespace {

constexpr const char* floorScene = "FirstFloor";
constexpr const char* bulletPath = "prefabs/bullet/enemyBullet";
constexpr const char* enemyPath = "prefabs/enemy/trooper";

// The open floor of the first room, where the bullets fly, the strip above it where the enemies stand, and the
// player's corner.
constexpr Vector2 flightCorner{11.3f, 11.1f}, flightSize{5.4f, 0.5f};
constexpr Vector2 enemyCorner{10.8f, 12.2f}, enemySize{6.8f, 0.4f};
constexpr Vector3 playerSpot{12.5f, 14.0f, 0};
// Units a second: a bullet flies 0.3 units before it returns, and the flight strip keeps more than that from the
// furniture round it.
constexpr float bulletSpeed = 0.3f;

// Spread evenly, and the same in every run.
Vector2 Spot(int index, int count, Vector2 corner, Vector2 size) {
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * size.x / size.y))));
    const int rows = (count + columns - 1) / columns;
    return corner + size * Vector2((index % columns + 0.5f) / columns, (index / columns + 0.5f) / rows);
}

}  // namespace

BenchGame& BenchGame::Get() {
    static BenchGame game;
    return game;
}

BenchGame::BenchGame() {
    Log::Redirect([](Log::Level, const std::string&) {});
    engine.emplace(EngineSetup{.contentFolder = Resources::DefaultFolder(), .version = "bench", .repeatable = true});
    GameMgr::GameInit();
    Scenes::Load(floorScene);
    for (int frame = 0; frame < 120; ++frame) engine->Step(Clock::fixedStep);
    if (const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer()) {
        player->SetGodMode(true);
        player->SetRoleWorldPos(playerSpot);
    }
}

void BenchGame::Launch(Flight& flight) {
    if (!flight.bullet || !flight.bullet->IsAlive()) {
        flight.bullet = BulletBase::Take(bulletPath);
        if (!flight.bullet) return;
    }
    flight.bullet->SetWorldPosition(flight.from);
    flight.bullet->SetCastTag(ConstDefine::PlayerTag);
    flight.bullet->Shoot(flight.dir, bulletSpeed, 1000, 1);
}

void BenchGame::Arrange(int bulletCount, int enemyCount) {
    while (std::ssize(enemies) > enemyCount) {
        enemies.back()->Destroy();
        enemies.pop_back();
    }
    while (std::ssize(enemies) < enemyCount) {
        const Ref<SceneObject> enemy = Templates::Spawn(enemyPath);
        if (!enemy) break;
        // Idle: an enemy without a search radius never looks for a target, and so never shoots. It is still asked
        // for all the rest of its frame.
        if (const auto brain = enemy->GetComponent<AIBehaviour>()) brain->lookOverDistance = 0;
        enemies.push_back(enemy);
    }
    for (int i = 0; i < enemyCount; ++i) {
        enemies[i]->GetTransform()->SetPosition(Vector3(Spot(i, enemyCount, enemyCorner, enemySize), 0));
    }

    for (std::size_t i = bulletCount; i < flights.size(); ++i) {
        if (flights[i].bullet && flights[i].bullet->IsAlive()) flights[i].bullet->Recycle();
    }
    flights.resize(bulletCount);
    for (int i = 0; i < bulletCount; ++i) {
        // Half fly right and half left, at a slant, so that they cross each other.
        const float angle = (i % 2 ? 180.0f : 0.0f) + static_cast<float>(i % 7 - 3) * 5;
        flights[i].from = Vector3(Spot(i, bulletCount, flightCorner, flightSize), 0);
        flights[i].dir = Vector3(DirectionOf(angle), 0);
        Launch(flights[i]);
    }
    for (int frame = 0; frame < 5; ++frame) Frame();
    ReturnBullets();
}

void BenchGame::Frame() {
    engine->Step(Clock::fixedStep);
}

void BenchGame::ReturnBullets() {
    for (Flight& flight : flights) Launch(flight);
    framesSinceReturn = 0;
}

void BenchGame::ReturnBulletsWhenDue(benchmark::State& state) {
    if (++framesSinceReturn < returnFrames) return;
    state.PauseTiming();
    ReturnBullets();
    state.ResumeTiming();
}

int BenchGame::Flying() const {
    return static_cast<int>(
        std::ranges::count_if(flights, [](const Flight& f) { return f.bullet && f.bullet->IsAlive(); }));
}
