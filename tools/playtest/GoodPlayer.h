// Plays as a careful player would: takes a gun, keeps a fair distance from enemies with a clear line to shoot along,
// steps out of the way of their bullets, picks up what a fight leaves, buys at the vending machine, fits items, walks
// round cover to a door, and watches the advert that revives it once a run. It plays as a good person does rather
// than as a machine: a new bullet is noticed a moment late, a dodge looks only a little ahead, the aim strays more the
// farther the target, and a new target is found before it is shot at.
#pragma once

#include <map>
#include <random>

#include "PlayStyle.h"
#include "RoomMap.h"
#include "game/core/GEnumCollections.h"

class GDoorCtr;
class GGoodsBase;
class MachineBuild;
class RoleProperty;

class GoodPlayer : public PlayStyle {
public:
    explicit GoodPlayer(std::uint32_t seed) : random(seed) {}

    void Play(Fingers& fingers) override;
    std::string Doing() const override { return doing; }
    int KeyItemsFired() const override { return keyItemsFired; }

private:
    struct Bullet {
        Vector2 at, velocity;
    };

    void SeeBullets();
    void UseSkills(Fingers& fingers);
    // Where it points the aim stick at a target: a little off, and the more so the farther it is.
    Vector2 AimAt(Vector2 eye, Ref<RoleProperty> target);
    Ref<RoleProperty> ChooseTarget(Vector2 eye) const;
    std::optional<Vector2> FightSpot(Vector2 feet, Ref<RoleProperty> target);
    // The free cell at a fair distance from the target with the least in the way, and of those the nearest.
    // `skip` passes over as many of the best, for when the best has not served.
    std::optional<Vector2> NearSpot(Vector2 feet, Vector2 target, int skip) const;
    struct Wanted {
        Vector2 at;
        std::string name;
        int id;
    };
    // Whether something at a point can be walked to, and has not been tried for too long already.
    bool WorthGoingFor(Vector2 at, int id) const;
    // Goods, coins, or a gun table while it has no gun.
    std::optional<Wanted> GoodsToTake(Vector2 feet) const;
    // Goes for the goods, and picks them up.
    Vector2 Take(Fingers& fingers, Vector2 feet, const Wanted& goods);
    // The gun that it chose, where it lies free in the room while it holds another: a gun is taken by walking over it,
    // and an enemy's dropped gun is no match for its own.
    std::optional<Wanted> ChosenGunLying() const;
    // Goes back for it. The gun that it has just let go is not taken again until the body has left it, so from on
    // top of it, it first steps off.
    Vector2 TakeBack(Fingers& fingers, Vector2 feet, const Wanted& gun);
    Ref<GDoorCtr> ChooseDoor();
    bool FitCarriedItem(Fingers& fingers);
    // Buys what it can afford and has a use for at the vending machine of the room, through the pads before it and
    // the pick button. True while it is at it, with the push that takes it there.
    bool Shop(Fingers& fingers, Vector2 feet, Vector2& push);
    // The shelf's place of the goods most worth buying, if it can afford any that it has a use for.
    static std::optional<int> GoodsToBuy(Ref<MachineBuild> machine);
    static bool WorthShopping();
    // Whether the machine's screen shows the price of the goods at that place of the shelf.
    static bool PriceShown(Ref<MachineBuild> machine, int place);
    static std::optional<std::pair<Ref<Transform>, Ref<Transform>>> NextFitting();

    // The stick's push that follows the way to `goal`; zero on arrival.
    Vector2 Towards(Vector2 feet, Vector2 goal);
    // The push, changed as little as it must be to keep out of the way of bullets and bodies.
    Vector2 Dodge(Vector2 feet, Vector2 wanted, float speed) const;
    float Danger(Vector2 feet, Vector2 velocity) const;

    RoomMap map;
    std::mt19937 random;
    std::string doing;

    std::int64_t frame = 0;
    int keyItemsFired = 0;
    std::map<int, Vector2> lastBulletPositions;
    std::map<int, std::int64_t> bulletsFirstSeen;  // The frame, by id.
    std::vector<Bullet> bullets;                   // Those that it has noticed.

    Ref<RoleProperty> aimTarget;
    int framesToShoot = 0;  // After a change of target.
    float aimStray = 0;     // An angle, in units of the spread at the target's distance.
    int framesToNewStray = 0;

    std::optional<Vector2> wayGoal;
    std::vector<Vector2> way;
    int framesToReplan = 0;

    std::optional<Vector2> fightSpot, nearSpot;
    Ref<RoleProperty> nearSpotTarget;
    float nearSpotTargetHeart = 0;
    int nearSpotsTried = 0;
    int framesToRethink = 0;

    std::string chosenGun;  // By id: the first that it took.
    int framesOnGun = 0, framesSteppingOff = 0;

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

    // At the vending machine.
    bool shopDone = false;
    int shopFrames = 0;      // On the pad.
    int shopWalkFrames = 0;  // Since it last pressed.
    int shopWait = 0;        // Frames to stand still.
    int shopPlace = -1;      // Being bought.
    int purchasesTried = 0;  // In this room.
};
