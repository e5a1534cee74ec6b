#include "GoodPlayer.h"

#include <numbers>

#include "Fingers.h"
#include "game/bullet/BulletBase.h"
#include "game/core/ConstDefine.h"
#include "game/core/Core.h"
#include "game/core/input/GInputMgr.h"
#include "game/levels/GDoorCtr.h"
#include "game/prosthesis/BloodObj.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RolePackage.h"
#include "game/roles/RoleProperty.h"
#include "game/ui/controls/UITouchUI.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "game/weapon/GGunTable.h"
#include "game/weapon/GWeaponBase.h"

namespace {

constexpr Vector2 gunHeight{0, 0.14f};
constexpr Vector2 bodyCentre{0, 0.15f};

// Where it likes to stand from its target, in units.
constexpr float nearest = 1.3f, farthest = 2.8f;
constexpr float tooCloseToAnyEnemy = 0.8f;

constexpr float arrived = 0.07f;
constexpr float doorFront = 0.45f;
constexpr float reach = 0.3f;  // From goods, to pick them up.
constexpr float leanOn = 0.5f;
// Goods that it cannot reach in this time it leaves where they are.
constexpr int mostFramesForGoods = 600;

constexpr int replanFrames = 20, rethinkFrames = 40, pickFrames = 15;

// The bullets' reach: the body's half size, a bullet's radius and a margin.
constexpr Vector2 bulletReach{0.07f + 0.04f + 0.07f, 0.13f + 0.04f + 0.07f};
constexpr float lookAhead = 0.5f, lookStep = 1.0f / 30;

constexpr int stillFrames = 40, jiggleFrames = 15;

Vector2 Feet(const Component& thing) {
    return Vector2(thing.GetTransform()->Position());
}

std::vector<Ref<RoleProperty>> LivingEnemies() {
    std::vector<Ref<RoleProperty>> roles = Scenes::FindAll<RoleProperty>();
    std::erase_if(roles, [](auto role) { return role->RoleType() != RoleTypeEnum::ENEMY || role->IsDead(); });
    return roles;
}

Ref<Transform> Button(const char* path) {
    const Ref<UITouchUI> buttons = Scenes::Find<UITouchUI>(Inactive::Include);
    return buttons ? buttons->GetTransform()->Find(path) : Ref<Transform>();
}

}  // namespace

void GoodPlayer::Play(Fingers& fingers) {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const int room = GameMgr::CurrentRoom() ? GameMgr::CurrentRoom()->Id()
                                            : static_cast<int>(std::hash<std::string>()(Scenes::Current()) & 0xffffff);
    if (!player || player->IsDead() || !map.Refresh(Feet(*player), room)) {
        fingers.LiftAll();
        doing = "waits for the player";
        return;
    }
    if (fitStep > 0 || GameMgr::GamePause() || !GInputMgr::TouchEnable()) {
        fingers.Move(std::nullopt);
        fingers.Aim(std::nullopt);
        if (fitStep > 0)
            FitCarriedItem(fingers);
        else
            doing = "waits for play to go on";
        return;
    }

    if (room != roomId) {
        roomId = room;
        door = {};
        triedFrames.clear();
        wayGoal.reset();
        fightSpot.reset();
    }

    SeeBullets();
    const Vector2 feet = Feet(*player);
    const Vector2 eye = feet + gunHeight;
    const float speed = player->MoveSpeed() / 10 * player->MoveSpeedRate();
    const Ref<RolePackage> package = player->GetComponent<RolePackage>();
    const bool armed = package && package->CurrentHandGun();

    Vector2 push{};
    const std::vector<Ref<RoleProperty>> enemies = LivingEnemies();
    const std::optional<Wanted> goods = GoodsToTake(feet);
    if (!armed && goods) {
        doing = "takes " + goods->name;
        push = Take(fingers, feet, *goods);
    } else if (!enemies.empty() && armed) {
        const Ref<RoleProperty> target = ChooseTarget(eye);
        const Vector2 aimAt = Vector2(target->RoleCenterPos());
        const bool seen = map.Clear(eye, aimAt);
        fingers.Aim(seen ? std::optional(aimAt - eye) : std::nullopt);
        const float distance = glm::distance(feet, Feet(*target));
        if (--framesToRethink <= 0 || (fightSpot && glm::distance(feet, *fightSpot) < arrived)) {
            framesToRethink = rethinkFrames;
            const bool placedWell = seen && distance > nearest && distance < farthest;
            fightSpot = placedWell ? std::nullopt : FightSpot(feet, target);
        }
        doing = fmt::format("fights {} at ({:.1f}, {:.1f})", target->GetSceneObject()->Name(), aimAt.x, aimAt.y);
        if (fightSpot) push = Towards(feet, *fightSpot);
    } else if (GameMgr::CanOpenDoor() && goods) {
        fingers.Aim(std::nullopt);
        doing = "takes " + goods->name;
        push = Take(fingers, feet, *goods);
    } else if (GameMgr::CanOpenDoor() && armed && FitCarriedItem(fingers)) {
        return;
    } else if (GameMgr::CanOpenDoor() && armed) {
        fingers.Aim(std::nullopt);
        if (!door) door = ChooseDoor();
        if (door) {
            const Vector2 front = Vector2(door->GetTransform()->Position()) - Vector2(0, doorFront);
            doing = fmt::format("goes to the door at ({:.1f}, {:.1f})", front.x, front.y);
            const bool atDoor =
                glm::distance(feet, front) < 2 * arrived || (std::abs(feet.x - front.x) < 0.15f && feet.y > front.y);
            push = atDoor ? Vector2(0, 1) : Towards(feet, front);
        } else {
            doing = "finds no door";
        }
    } else {
        fingers.Aim(std::nullopt);
        doing = armed ? "waits for the enemies" : "looks for a gun";
    }

    // Pushed against something, it tries another way for a moment.
    if (glm::length(push) > 0.1f && glm::distance(feet, lastFeet) < speed / 600) {
        if (++framesStill > stillFrames) {
            std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
            const float a = angle(random);
            jiggle = {std::cos(a), std::sin(a)};
            framesJiggling = jiggleFrames;
            framesStill = 0;
            framesToReplan = 0;
        }
    } else {
        framesStill = 0;
    }
    lastFeet = feet;
    if (framesJiggling > 0) {
        --framesJiggling;
        push = jiggle;
    }

    push = Dodge(feet, push, speed);
    fingers.Move(glm::length(push) > 0.05f ? std::optional(push) : std::nullopt);
}

Vector2 GoodPlayer::Take(Fingers& fingers, Vector2 feet, const Wanted& goods) {
    const Vector2 at = goods.at;
    const float distance = glm::distance(feet, at);
    if (distance < reach && --pickWait <= 0) {
        fingers.TapNode(Button("main/pick"));
        pickWait = pickFrames;
    }
    ++triedFrames[goods.id];
    // Goods on a table or against a wall are reached by leaning on it.
    if (distance < leanOn) return distance > arrived ? (at - feet) / distance : Vector2();
    return Towards(feet, at);
}

void GoodPlayer::SeeBullets() {
    std::map<int, Vector2> positions;
    bullets.clear();
    for (const Ref<BulletBase> bullet : Scenes::FindAll<BulletBase>()) {
        if (!bullet->IsAlive() || bullet->castTag != ConstDefine::PlayerTag) continue;
        const Vector2 at(bullet->GetTransform()->Position());
        const int id = bullet->GetTransform()->Id();
        positions[id] = at;
        const auto last = lastBulletPositions.find(id);
        const Vector2 velocity = last == lastBulletPositions.end() ? Vector2(bullet->Direct()) * bullet->Speed()
                                                                   : (at - last->second) / Clock::fixedStep;
        bullets.push_back({at, velocity});
    }
    lastBulletPositions = std::move(positions);
}

Ref<RoleProperty> GoodPlayer::ChooseTarget(Vector2 eye) const {
    Ref<RoleProperty> best;
    float bestScore = 0;
    for (const Ref<RoleProperty> enemy : LivingEnemies()) {
        const Vector2 centre(enemy->RoleCenterPos());
        const float score = glm::distance(eye, centre) + (map.Clear(eye, centre) ? 0 : 3);
        if (!best || score < bestScore) best = enemy, bestScore = score;
    }
    return best;
}

std::optional<Vector2> GoodPlayer::FightSpot(Vector2 feet, Ref<RoleProperty> target) {
    const Vector2 aimAt(target->RoleCenterPos());
    const std::vector<Ref<RoleProperty>> enemies = LivingEnemies();
    std::uniform_real_distribution<float> noise(0, 0.3f);
    std::optional<Vector2> best;
    float bestScore = 0;
    for (const Vector3& cell : map.RoomyCells()) {
        const Vector2 spot(cell);
        const float distance = glm::distance(spot, Feet(*target));
        if (distance < nearest || distance > farthest) continue;
        float score = glm::distance(spot, feet) + noise(random);
        for (const Ref<RoleProperty> enemy : enemies) {
            const float near = glm::distance(spot, Feet(*enemy));
            if (near < tooCloseToAnyEnemy) score += 2 * (tooCloseToAnyEnemy - near) + 1;
        }
        if (best && score >= bestScore) continue;
        if (!map.Clear(spot + gunHeight, aimAt)) continue;
        best = spot;
        bestScore = score;
    }
    return best;
}

std::optional<GoodPlayer::Wanted> GoodPlayer::GoodsToTake(Vector2 feet) const {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player->GetComponent<RolePackage>();
    const bool armed = package && package->CurrentHandGun();
    std::optional<Wanted> best;
    const auto consider = [&](Vector2 at, const std::string& name, int id) {
        const auto tried = triedFrames.find(id);
        if (!map.NearestRoomy(at) || (tried != triedFrames.end() && tried->second > mostFramesForGoods)) return;
        if (!best || glm::distance(feet, at) < glm::distance(feet, best->at)) best = Wanted{at, name, id};
    };
    for (const Ref<GGoodsBase> goods : Scenes::FindAll<GGoodsBase>()) {
        if (goods->State() != GoodState::FREE) continue;
        const bool gun = static_cast<bool>(goods->GetComponent<GWeaponBase>());
        if (gun != !armed) continue;
        if (goods->GetComponent<BloodObj>() && player->Heart() >= player->HeartMax()) continue;
        consider(Feet(*goods), goods->GetSceneObject()->Name(), goods->GetTransform()->Id());
    }
    for (const Ref<CoinEntity> coin : Scenes::FindAll<CoinEntity>())
        consider(Feet(*coin), "a coin", coin->GetTransform()->Id());
    if (!armed) {
        for (const Ref<GGunTable> table : Scenes::FindAll<GGunTable>()) {
            if (table->GetComponentInChildren<GWeaponBase>())
                consider(Feet(*table), "the gun on a table", table->GetTransform()->Id());
        }
    }
    return best;
}

Ref<GDoorCtr> GoodPlayer::ChooseDoor() {
    std::vector<Ref<GDoorCtr>> doors = Scenes::FindAll<GDoorCtr>();
    std::erase_if(doors, [](auto exit) { return exit->doorType == GDoorType::CLOSE; });
    if (doors.empty()) return {};
    for (const Ref<GDoorCtr> exit : doors) {
        if (exit->doorType == GDoorType::BOSS) return exit;
    }
    std::uniform_int_distribution<std::size_t> pick(0, doors.size() - 1);
    return doors[pick(random)];
}

bool GoodPlayer::FitCarriedItem(Fingers&) {
    return false;
}

Vector2 GoodPlayer::Towards(Vector2 feet, Vector2 goal) {
    const float distance = glm::distance(feet, goal);
    if (distance < arrived) return {};
    // Near a goal in the open, or one too close to a wall for the grown map, it goes straight.
    if (distance < leanOn && map.Clear(feet, goal)) return (goal - feet) / distance * std::min(1.0f, distance / 0.15f);
    if (!wayGoal || glm::distance(*wayGoal, goal) > 0.2f || --framesToReplan <= 0 || way.empty()) {
        framesToReplan = replanFrames;
        wayGoal = goal;
        way = map.Way(feet, goal).value_or(std::vector<Vector2>{goal});
    }
    while (way.size() > 1 && glm::distance(feet, way.front()) < arrived) way.erase(way.begin());
    // Goes straight to the farthest point of the way that it can reach straight.
    std::size_t ahead = 0;
    for (std::size_t i = std::min<std::size_t>(way.size() - 1, 12); i > 0; --i) {
        if (map.RoomyLine(feet, way[i])) {
            ahead = i;
            break;
        }
    }
    const Vector2 to = way[ahead] - feet;
    const float length = glm::length(to);
    // Where the goal lies too near a wall for the body, the way ends short of it, and the last bit is leaned into.
    if (ahead + 1 == way.size() && length < arrived) return Normalized(goal - feet);
    // Slows down for the last step, so as not to overshoot.
    return to / length * std::min(1.0f, std::max(0.35f, length / 0.15f));
}

float GoodPlayer::Danger(Vector2 feet, Vector2 velocity) const {
    float danger = 0;
    for (float t = lookStep; t <= lookAhead; t += lookStep) {
        const Vector2 body = feet + velocity * t + bodyCentre;
        const float weight = 1.5f - t / lookAhead;
        for (const Bullet& bullet : bullets) {
            const Vector2 off = (bullet.at + bullet.velocity * t - body) / bulletReach;
            const float d = glm::length(off);
            if (d < 1) danger += weight * (1 - d);
        }
    }
    return danger;
}

Vector2 GoodPlayer::Dodge(Vector2 feet, Vector2 wanted, float speed) const {
    if (bullets.empty()) return wanted;
    const float wantedDanger = Danger(feet, wanted * speed);
    if (wantedDanger <= 0) return wanted;

    Vector2 best = wanted;
    float bestCost = wantedDanger * 10;
    constexpr int directions = 16;
    for (int i = 0; i <= directions; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / directions;
        const Vector2 push = i == directions ? Vector2() : Vector2(std::cos(a), std::sin(a));
        if (i < directions && !map.RoomyLine(feet, feet + push * speed * 0.25f)) continue;
        const float cost = Danger(feet, push * speed) * 10 + glm::distance(push, wanted) * 0.3f;
        if (cost < bestCost) best = push, bestCost = cost;
    }
    return best;
}
