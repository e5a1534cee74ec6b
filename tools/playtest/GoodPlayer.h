// Plays as a careful player would: takes a gun, keeps a fair distance from enemies with a clear line to shoot along,
// steps out of the way of their bullets, picks up what a fight leaves, fits items, and walks round cover to a door.
#pragma once

#include <map>
#include <random>

#include "PlayStyle.h"
#include "RoomMap.h"
#include "game/core/GEnumCollections.h"

class GDoorCtr;
class GGoodsBase;
class RoleProperty;

class GoodPlayer : public PlayStyle {
public:
    explicit GoodPlayer(std::uint32_t seed) : random(seed) {}

    void Play(Fingers& fingers) override;
    std::string Doing() const override { return doing; }

private:
    struct Bullet {
        Vector2 at, velocity;
    };

    void SeeBullets();
    Ref<RoleProperty> ChooseTarget(Vector2 eye) const;
    std::optional<Vector2> FightSpot(Vector2 feet, Ref<RoleProperty> target);
    // The free cell at a fair distance from the target with the least in the way, and of those the nearest.
    std::optional<Vector2> NearSpot(Vector2 feet, Vector2 target) const;
    struct Wanted {
        Vector2 at;
        std::string name;
        int id;
    };
    // Goods, coins, or a gun table while it has no gun.
    std::optional<Wanted> GoodsToTake(Vector2 feet) const;
    // Goes for the goods, and picks them up.
    Vector2 Take(Fingers& fingers, Vector2 feet, const Wanted& goods);
    Ref<GDoorCtr> ChooseDoor();
    bool FitCarriedItem(Fingers& fingers);
    static std::optional<std::pair<Ref<Transform>, Ref<Transform>>> NextFitting();

    // The stick's push that follows the way to `goal`; zero on arrival.
    Vector2 Towards(Vector2 feet, Vector2 goal);
    // The push, changed as little as it must be to keep out of the way of bullets and bodies.
    Vector2 Dodge(Vector2 feet, Vector2 wanted, float speed) const;
    float Danger(Vector2 feet, Vector2 velocity) const;

    RoomMap map;
    std::mt19937 random;
    std::string doing;

    std::map<int, Vector2> lastBulletPositions;
    std::vector<Bullet> bullets;

    std::optional<Vector2> wayGoal;
    std::vector<Vector2> way;
    int framesToReplan = 0;

    std::optional<Vector2> fightSpot, nearSpot;
    int framesToRethink = 0;

    Ref<GDoorCtr> door;
    int roomId = 0;
    int pickWait = 0;
    std::map<int, int> triedFrames;  // How long it has gone for each of the goods, by id.

    // Unsticking: when the feet come no nearer the goal while the stick pushes, it jumps, or pushes another way for a
    // moment.
    int framesBlocked = 0;
    float blockedDistance = 0;
    bool triedDash = false;
    int framesJiggling = 0;
    Vector2 jiggle{};

    // Fitting items through the role panel, a step a frame.
    int fitStep = 0;
    int fitFrames = 0;
    int fittingsTried = 0;
    Vector2 fitFrom{}, fitTo{};
};
