#include "GoodPlayer.h"

#include <numbers>

#include "Fingers.h"
#include "RevivalOffer.h"
#include "engine/ui/Label.h"
#include "game/bullet/BulletBase.h"
#include "game/core/ConstDefine.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/input/GInputMgr.h"
#include "game/levels/GDoorCtr.h"
#include "game/levels/GRoomMgr.h"
#include "game/prosthesis/BloodObj.h"
#include "game/prosthesis/CoinEntity.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesis/machines/MachineBuild.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RolePackage.h"
#include "game/roles/RoleProperty.h"
#include "game/ui/base/UICamera.h"
#include "game/ui/controls/UITouchUI.h"
#include "game/ui/inventory/UIRoleInfo.h"
#include "game/weapon/GGunTable.h"
#include "game/weapon/GWeaponBase.h"

namespace {

constexpr Vector2 gunHeight{0, 0.14f};
constexpr Vector2 bodyCentre{0, 0.15f};

// Where it likes to stand from its target, in units, with a gun that reaches further than that.
constexpr float nearest = 1.3f, farthest = 2.8f;
// A gun whose bullets die sooner is used from well inside their reach.
constexpr float shareOfReach = 0.75f, nearShare = 0.45f;
constexpr float tooCloseToAnyEnemy = 0.8f;

constexpr float arrived = 0.07f;
constexpr float doorFront = 0.45f;
constexpr float reach = 0.3f;  // From goods, to pick them up.
constexpr float leanOn = 0.5f;
// Goods that it cannot reach in this time it leaves where they are.
constexpr int mostFramesForGoods = 600;

constexpr int replanFrames = 20, rethinkFrames = 40, pickFrames = 15;
// On top of a gun that it has let go, it waits so long for it to be taken, and then steps off for so long.
constexpr int framesOnADroppedGun = 2 * pickFrames, stepOffFrames = 24;

// The bullets' reach: the body's half size, a bullet's radius and a margin.
constexpr Vector2 bulletReach{0.07f + 0.04f + 0.07f, 0.13f + 0.04f + 0.07f};
constexpr float lookAhead = 0.35f, lookStep = 1.0f / 30;
// A new bullet is noticed so many frames after it has appeared: a third of a second, as one among many is.
constexpr int reactionFrames = 20;

// The aim strays by an angle, in radians, of about this much and this much more a unit of distance; it wanders to
// another every so many frames. A new target is first found, and only then shot at.
constexpr float strayLeast = 0.02f, strayPerUnit = 0.035f;
constexpr int strayFrames = 24, newTargetFrames = 18;
constexpr float keepTarget = 0.5f;  // A target is kept while no other is nearer by this much.

// Frames in which the way to its goal must have grown shorter by so much, or it is held back.
constexpr int blockedFrames = 90, jiggleFrames = 15;

// In a fight it taps the skill button now and then, which casts once the charge is full, and the key-item button every
// ten seconds, never in the same frame, which fires every key item that it wears.
constexpr int skillTapFrames = 45, keyItemTapFrames = 600, keyItemTapFrame = 20;
constexpr float progressNeeded = 0.2f;

// Of the role panel.
constexpr int panelFrames = 30, dragFrames = 5, dragSteps = 3, explanationFrames = 45, mostFittingsInARoom = 6;

// Of the vending machine. It goes there with so many coins at least, stands on a pad for a moment before it presses,
// and gives a page time to turn and a sale time to fall out.
constexpr int coinsWorthAVisit = 12;
constexpr int padFrames = 20, pageFrames = 75, saleFrames = 150, mostPressesInARoom = 10, mostShoppingFrames = 900;
constexpr Vector2 padFoot{0, 0.06f};  // The feet stand so far south of a pad's origin.
constexpr int placesPerPage = 3;
constexpr float atPad = 0.15f;
constexpr const char* heartId = "blood-1";

Vector2 Feet(const Component& thing) {
    return Vector2(thing.GetTransform()->Position());
}

struct Band {
    float nearest, farthest;

    bool Holds(float distance) const { return distance > nearest && distance < farthest; }
};

Band FightBand() {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player ? player->GetComponent<RolePackage>() : nullptr;
    const Ref<GWeaponBase> gun = package ? package->CurrentHandGun() : nullptr;
    const float range = gun ? gun->Stats().bulletLifeDistance : GunStats::unlimitedRange;
    if (range <= 0 || range * shareOfReach >= farthest) return {nearest, farthest};
    const float far = range * shareOfReach;
    return {std::min(nearest, far * nearShare), far};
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

// Sites of the role panel that nothing is fitted to, less the items carried to fit there.
int FreeSites() {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player ? player->GetComponent<RolePackage>() : nullptr;
    const Ref<UIRoleInfo> panel = Scenes::Find<UIRoleInfo>(Inactive::Include);
    if (!package || !panel) return 0;
    int free = 0;
    for (int site = 0; panel->GetRoleEquipProBack(site); ++site) {
        if (!package->GetEquipProBySite(site)) ++free;
    }
    return free - static_cast<int>(package->Prosthesis().size());
}

}  // namespace

void GoodPlayer::Play(Fingers& fingers) {
    ++frame;
    if (AnswerRevivalOffer(fingers, true)) {
        doing = "watches an advert for its revival";
        return;
    }
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const int room = GameMgr::CurrentRoom() ? GameMgr::CurrentRoom()->Id()
                                            : static_cast<int>(std::hash<std::string>()(Scenes::Current()) & 0xffffff);
    if (!player || player->IsDead() || !map.Refresh(Feet(*player), room)) {
        fingers.LiftAll();
        doing = "waits for the player";
        return;
    }
    // The role panel, opened by a stray touch or key, is used as if it had opened it itself: to fit what it carries,
    // and to be closed.
    if (fitStep == 0 && GameMgr::GamePause()) {
        const Ref<UIRoleInfo> panel = Scenes::Find<UIRoleInfo>();
        if (panel && panel->IsDisplay()) {
            fitFrames = 0;
            fitStep = NextFitting() ? 1 : 5;
        }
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
        fittingsTried = 0;
        shopDone = false;
        shopPlace = -1;
        shopFrames = shopWalkFrames = shopWait = purchasesTried = 0;
        triedFrames.clear();
        wayGoal.reset();
        fightSpot.reset();
        nearSpot.reset();
    }

    SeeBullets();
    const Vector2 feet = Feet(*player);
    const Vector2 eye = feet + gunHeight;
    const float speed = player->MoveSpeed() / 10 * player->MoveSpeedRate();
    const Ref<RolePackage> package = player->GetComponent<RolePackage>();
    const Ref<GWeaponBase> gun = package ? package->CurrentHandGun() : nullptr;
    const bool armed = static_cast<bool>(gun);
    if (armed && chosenGun.empty()) chosenGun = gun->GunID();

    Vector2 push{};
    const std::vector<Ref<RoleProperty>> enemies = LivingEnemies();
    const std::optional<Wanted> goods = GoodsToTake(feet);
    const std::optional<Wanted> ownGun = armed && gun->GunID() != chosenGun ? ChosenGunLying() : std::nullopt;
    Ref<RoleProperty> target;
    bool canFight = false;
    std::optional<Vector2> aim;
    if (armed && !enemies.empty()) {
        target = ChooseTarget(eye);
        if (target != aimTarget) {
            aimTarget = target;
            framesToShoot = newTargetFrames;
        }
        const Vector2 aimAt = Vector2(target->RoleCenterPos());
        const bool seen = map.Clear(eye, aimAt);
        if (seen) aim = AimAt(eye, target);
        const float distance = glm::distance(feet, Feet(*target));
        if (--framesToRethink <= 0 || (fightSpot && glm::distance(feet, *fightSpot) < arrived)) {
            framesToRethink = rethinkFrames;
            const bool placedWell = seen && FightBand().Holds(distance);
            fightSpot = placedWell ? std::nullopt : FightSpot(feet, target);
        }
        // A spot reached from which it still cannot see its target (the line grazes a corner) is no place to fight
        // from: it goes on as it does when no spot will do.
        canFight = seen || (fightSpot && glm::distance(feet, *fightSpot) >= arrived);
        doing = fmt::format("fights {} at ({:.1f}, {:.1f})", target->GetSceneObject()->Name(), aimAt.x, aimAt.y);
        if (seen) UseSkills(fingers);
    }

    if (ownGun) {
        // As soon as it can, and shooting on the way.
        doing = (target ? doing + ", and " : std::string()) + "takes back its " + ownGun->name;
        push = TakeBack(fingers, feet, *ownGun);
    } else if (!armed && goods) {
        doing = "takes " + goods->name;
        push = Take(fingers, feet, *goods);
    } else if (canFight) {
        if (fightSpot) push = Towards(feet, *fightSpot);
    } else if (goods) {
        // Also while no enemy can be shot from anywhere: what lies about may be what it takes.
        doing = "takes " + goods->name;
        push = Take(fingers, feet, *goods);
    } else if (armed && FitCarriedItem(fingers)) {
        return;
    } else if (target) {
        // No spot has a clear line to it. Some bullets pass through cover, though not through walls, which are
        // thicker: it goes where the least is in the way, and shoots.
        doing += ", which is out of sight";
        aim = AimAt(eye, target);
        if (--framesToRethink <= 0 || !nearSpot) {
            framesToRethink = rethinkFrames;
            // Where its shots have done no harm since it last thought, it tries a spot further off.
            const bool harmless = nearSpot && target == nearSpotTarget && target->Heart() >= nearSpotTargetHeart;
            nearSpotsTried = harmless ? nearSpotsTried + 1 : 0;
            nearSpotTarget = target;
            nearSpotTargetHeart = target->Heart();
            nearSpot = NearSpot(feet, Vector2(target->RoleCenterPos()), nearSpotsTried);
        }
        if (nearSpot) push = Towards(feet, *nearSpot);
    } else if (armed && Shop(fingers, feet, push)) {
        // At the vending machine, on its way to a pad or waiting there.
    } else if (GameMgr::CanOpenDoor() && armed) {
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
        doing = armed ? "waits for the enemies" : "looks for a gun";
    }

    // Held back while it pushes, by a wall or by something that throws it back, it first jumps and then tries
    // another way for a moment.
    const bool pushing = glm::length(push) > 0.1f && wayGoal;
    if (!pushing) {
        framesBlocked = 0;
    } else if (framesBlocked == 0 || glm::distance(feet, *wayGoal) < blockedDistance - progressNeeded) {
        framesBlocked = 1;
        blockedDistance = glm::distance(feet, *wayGoal);
    } else if (++framesBlocked > blockedFrames) {
        framesBlocked = 0;
        framesToReplan = 0;
        if (!std::exchange(triedDash, true)) {
            fingers.TapNode(Button("main/jump"));
        } else {
            triedDash = false;
            std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
            const float a = angle(random);
            jiggle = {std::cos(a), std::sin(a)};
            framesJiggling = jiggleFrames;
        }
    }
    if (framesJiggling > 0) {
        --framesJiggling;
        push = jiggle;
    }

    push = Dodge(feet, push, speed);
    if (framesToShoot > 0) {
        --framesToShoot;
        aim.reset();
    }
    fingers.Aim(aim);
    fingers.Move(glm::length(push) > 0.05f ? std::optional(push) : std::nullopt);
}

Vector2 GoodPlayer::Take(Fingers& fingers, Vector2 feet, const Wanted& goods) {
    const Vector2 at = goods.at;
    const float distance = glm::distance(feet, at);
    // At the vending machine the pick button buys, and goods are taken on contact anyway. The button shows only by
    // what it can pick up; where it is hidden, a tap would land on what lies under it.
    const Ref<Transform> pick = Button("main/pick");
    if (distance < reach && --pickWait <= 0 && !Scenes::Find<MachineBuild>() && pick &&
        pick->GetSceneObject()->ActiveInHierarchy()) {
        fingers.TapNode(pick);
        pickWait = pickFrames;
    }
    ++triedFrames[goods.id];
    // Goods on a table or against a wall are reached by leaning on it.
    if (distance < leanOn) return distance > arrived ? (at - feet) / distance : Vector2();
    return Towards(feet, at);
}

std::optional<GoodPlayer::Wanted> GoodPlayer::ChosenGunLying() const {
    for (const Ref<GWeaponBase> lying : Scenes::FindAll<GWeaponBase>()) {
        if (lying->State() != GoodState::FREE || lying->GunID() != chosenGun) continue;
        const Vector2 at = Feet(*lying);
        const int id = lying->GetTransform()->Id();
        if (WorthGoingFor(at, id)) return Wanted{at, lying->GetSceneObject()->Name(), id};
    }
    return std::nullopt;
}

Vector2 GoodPlayer::TakeBack(Fingers& fingers, Vector2 feet, const Wanted& gun) {
    const Vector2 away = feet - gun.at;
    if (framesSteppingOff > 0) {
        --framesSteppingOff;
        return glm::length(away) > 0.01f ? Normalized(away) : Vector2(1, 0);
    }
    framesOnGun = glm::length(away) < reach ? framesOnGun + 1 : 0;
    if (framesOnGun > framesOnADroppedGun) {
        framesOnGun = 0;
        framesSteppingOff = stepOffFrames;
    }
    return Take(fingers, feet, gun);
}

void GoodPlayer::SeeBullets() {
    std::map<int, Vector2> positions;
    std::map<int, std::int64_t> firstSeen;
    bullets.clear();
    for (const Ref<BulletBase> bullet : Scenes::FindAll<BulletBase>()) {
        if (!bullet->IsAlive() || bullet->castTag != ConstDefine::PlayerTag) continue;
        const Vector2 at(bullet->GetTransform()->Position());
        const int id = bullet->GetTransform()->Id();
        positions[id] = at;
        const auto seen = bulletsFirstSeen.find(id);
        firstSeen[id] = seen == bulletsFirstSeen.end() ? frame : seen->second;
        if (frame - firstSeen[id] < reactionFrames) continue;
        const auto last = lastBulletPositions.find(id);
        const Vector2 velocity = last == lastBulletPositions.end() ? Vector2(bullet->Direct()) * bullet->Speed()
                                                                   : (at - last->second) / Clock::fixedStep;
        bullets.push_back({at, velocity});
    }
    lastBulletPositions = std::move(positions);
    bulletsFirstSeen = std::move(firstSeen);
}

Vector2 GoodPlayer::AimAt(Vector2 eye, Ref<RoleProperty> target) {
    const Vector2 to = Vector2(target->RoleCenterPos()) - eye;
    if (--framesToNewStray <= 0) {
        framesToNewStray = strayFrames;
        aimStray = std::normal_distribution<float>(0, 1)(random);
    }
    const float angle = aimStray * (strayLeast + strayPerUnit * glm::length(to));
    const float c = std::cos(angle), s = std::sin(angle);
    return {to.x * c - to.y * s, to.x * s + to.y * c};
}

Ref<RoleProperty> GoodPlayer::ChooseTarget(Vector2 eye) const {
    Ref<RoleProperty> best;
    float bestScore = 0;
    for (const Ref<RoleProperty> enemy : LivingEnemies()) {
        const Vector2 centre(enemy->RoleCenterPos());
        const float score =
            glm::distance(eye, centre) + (map.Clear(eye, centre) ? 0 : 3) - (enemy == aimTarget ? keepTarget : 0);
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
    const Band band = FightBand();
    for (const Vector3& cell : map.RoomyCells()) {
        const Vector2 spot(cell);
        const float distance = glm::distance(spot, Feet(*target));
        if (!band.Holds(distance)) continue;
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

std::optional<Vector2> GoodPlayer::NearSpot(Vector2 feet, Vector2 target, int skip) const {
    std::vector<std::pair<std::pair<int, float>, Vector2>> spots;
    for (const Vector3& cell : map.RoomyCells()) {
        const Vector2 spot(cell);
        const float distance = glm::distance(spot, target);
        if (distance < nearest || distance > farthest) continue;
        spots.push_back({{map.BarrierOnLine(spot + gunHeight, target), glm::distance(spot, feet)}, spot});
    }
    if (spots.empty()) return std::nullopt;
    std::ranges::sort(spots, [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each spot skipped is a step of a few cells further along the list.
    constexpr int cellsASkip = 6;
    return spots[std::min<std::size_t>(static_cast<std::size_t>(skip) * cellsASkip, spots.size() - 1)].second;
}

bool GoodPlayer::WorthGoingFor(Vector2 at, int id) const {
    const auto tried = triedFrames.find(id);
    return map.NearestRoomy(at) && (tried == triedFrames.end() || tried->second <= mostFramesForGoods);
}

std::optional<GoodPlayer::Wanted> GoodPlayer::GoodsToTake(Vector2 feet) const {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player->GetComponent<RolePackage>();
    const bool armed = package && package->CurrentHandGun();
    std::optional<Wanted> best;
    const auto consider = [&](Vector2 at, const std::string& name, int id) {
        if (!WorthGoingFor(at, id)) return;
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
    if (WorthShopping()) {
        for (const Ref<GDoorCtr> exit : doors) {
            if (exit->SkillID() == GRoomMgr::machineRoomSkill) return exit;
        }
    }
    std::uniform_int_distribution<std::size_t> pick(0, doors.size() - 1);
    return doors[pick(random)];
}

bool GoodPlayer::WorthShopping() {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player ? player->GetComponent<RolePackage>() : nullptr;
    if (!package || package->Money() < coinsWorthAVisit) return false;
    return FreeSites() > 0 || player->Heart() < player->HeartMax();
}

std::optional<int> GoodPlayer::GoodsToBuy(Ref<MachineBuild> machine) {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player ? player->GetComponent<RolePackage>() : nullptr;
    const Ref<Transform> shelf = machine->GetTransform()->Find("window/shelf");
    if (!package || !shelf) return std::nullopt;
    const bool siteFree = FreeSites() > 0;
    std::optional<int> best;
    int bestWorth = 0;
    for (int place = 0; const Ref<Transform> shown : shelf->Children()) {
        const std::string& id = shown->GetSceneObject()->Name();
        const auto* row = GAssetMgr::GetGoodsInfo(id);
        const bool heart = id == heartId;
        // A heart is worth the most when half of them are gone; an item, the more the dearer.
        const bool useful = heart ? player->Heart() < player->HeartMax() : siteFree;
        if (shown->GetSceneObject()->ActiveSelf() && row && row->price <= package->Money() && useful) {
            const int worth = heart && player->Heart() * 2 <= player->HeartMax() ? 1000 : row->price;
            if (!best || worth > bestWorth) best = place, bestWorth = worth;
        }
        ++place;
    }
    return best;
}

bool GoodPlayer::PriceShown(Ref<MachineBuild> machine, int place) {
    const Ref<Transform> screen = machine->GetTransform()->Find("canvas/des");
    const Ref<Transform> price = screen ? screen->Find("top/moy") : nullptr;
    const Ref<Transform> shown = machine->GetTransform()->Find("window/shelf")->Child(place);
    const auto* row = GAssetMgr::GetGoodsInfo(shown->GetSceneObject()->Name());
    return row && price && screen->GetSceneObject()->ActiveInHierarchy() &&
           price->GetComponent<Label>()->Text() == std::to_string(row->price);
}

bool GoodPlayer::Shop(Fingers& fingers, Vector2 feet, Vector2& push) {
    const Ref<MachineBuild> machine = Scenes::Find<MachineBuild>();
    if (shopDone || !machine) return false;
    const Ref<Transform> shelf = machine->GetTransform()->Find("window/shelf");
    if (!shelf || shelf->Children().empty()) return false;  // Not stocked yet.
    if (shopWait > 0) {
        // For a page to turn, or a sale to fall out.
        --shopWait;
        if (shopPlace >= 0 && !shelf->Child(shopPlace)->GetSceneObject()->ActiveSelf()) shopWait = 0;
        if (shopWait == 0) shopPlace = -1;
        doing = "waits at the vending machine";
        return true;
    }
    const std::optional<int> place = purchasesTried < mostPressesInARoom ? GoodsToBuy(machine) : std::nullopt;
    if (!place || ++shopWalkFrames > mostShoppingFrames) {
        shopDone = true;
        return false;
    }

    const int page = *place / placesPerPage;
    const bool turning = page != machine->Page();
    const std::string padName = turning ? (page > machine->Page() ? "touchRight" : "touchLeft")
                                        : fmt::format("touch/{}", *place % placesPerPage);
    const Vector2 pad = Vector2(machine->GetTransform()->Find(padName)->Position()) - padFoot;
    doing = turning ? "turns the vending machine's page"
                    : "buys " + shelf->Child(*place)->GetSceneObject()->Name() + " at the vending machine";
    const float off = glm::distance(feet, pad);
    if (off > atPad) {
        shopFrames = 0;
        push = Towards(feet, pad);
        return true;
    }
    if (off > arrived) push = (pad - feet) / off * 0.35f;
    const Ref<Transform> pick = Button("main/pick");
    if (!pick || !pick->GetSceneObject()->ActiveInHierarchy()) {
        shopFrames = 0;
        return true;
    }
    // Stands on the pad for a moment, as a person reads the screen, and presses once the price is up.
    if (++shopFrames < padFrames || (!turning && !PriceShown(machine, *place))) return true;
    fingers.TapNode(pick);
    ++purchasesTried;
    shopFrames = shopWalkFrames = 0;
    shopWait = turning ? pageFrames : saleFrames;
    shopPlace = turning ? -1 : *place;
    return true;
}

// The first free site of the role panel, and the node of the first carried item; nothing when there is nothing to
// fit.
std::optional<std::pair<Ref<Transform>, Ref<Transform>>> GoodPlayer::NextFitting() {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player ? player->GetComponent<RolePackage>() : nullptr;
    const Ref<UIRoleInfo> panel = Scenes::Find<UIRoleInfo>(Inactive::Include);
    if (!package || !panel || package->Prosthesis().empty()) return std::nullopt;
    for (int site = 0; const Ref<Transform> back = panel->GetRoleEquipProBack(site); ++site) {
        if (package->GetEquipProBySite(site)) continue;
        const Ref<Transform> from = panel->GetProsthesisViewNode(0);
        if (!from) return std::pair(Ref<Transform>(), back);
        return std::pair(from->Find("appear/box"), back->Find("box/unEquip"));
    }
    return std::nullopt;
}

// Opens the role panel, drags each carried item onto a free site, and closes it again: a step a frame. True while
// it is at it.
bool GoodPlayer::FitCarriedItem(Fingers& fingers) {
    ++fitFrames;
    const auto next = [&](int step) {
        fitStep = step;
        fitFrames = 0;
    };
    switch (fitStep) {
        case 0: {
            const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
            const Ref<RolePackage> package = player->GetComponent<RolePackage>();
            if (fittingsTried >= mostFittingsInARoom || package->Prosthesis().empty() || !NextFitting()) return false;
            ++fittingsTried;
            fingers.LiftAll();
            fingers.TapNode(Button("main/role"));
            next(1);
            doing = "opens the role panel";
            return true;
        }
        case 1: {
            // Until the panel has laid out its rows.
            const auto fitting = NextFitting();
            if (fitFrames < panelFrames) return true;
            if (!fitting || !fitting->first || !fitting->second) {
                next(5);
                return true;
            }
            fitFrom = Fingers::PixelOf(fitting->first);
            fitTo = Fingers::PixelOf(fitting->second);
            fingers.Press(fitFrom);
            doing = "fits an item";
            next(2);
            return true;
        }
        case 2:
            if (fitFrames % dragFrames == 0) {
                const int stepsDone = fitFrames / dragFrames;
                if (stepsDone <= dragSteps) {
                    fingers.Drag(Lerp(fitFrom, fitTo, float(stepsDone) / dragSteps));
                } else {
                    fingers.Lift();
                    next(3);
                }
            }
            return true;
        case 3:
            // A fitted item is explained once; a tap ends that.
            if (fitFrames == explanationFrames) fingers.Tap(Application::ScreenSize() * 0.5f);
            if (fitFrames > 2 * explanationFrames)
                next(NextFitting() && ++fittingsTried <= mostFittingsInARoom ? 1 : 5);
            return true;
        case 5: {
            const Ref<UIRoleInfo> panel = Scenes::Find<UIRoleInfo>(Inactive::Include);
            if (fitFrames == 1 && panel) fingers.TapNode(panel->GetTransform()->Find("main/close"));
            if (!GameMgr::GamePause() || fitFrames > panelFrames * 4) {
                next(0);
                return false;
            }
            if (fitFrames % (panelFrames * 2) == 0 && panel) fingers.TapNode(panel->GetTransform()->Find("main/close"));
            return true;
        }
        default: next(0); return false;
    }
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
    const bool roomy = map.Roomy(feet);
    constexpr int directions = 16;
    for (int i = 0; i <= directions; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / directions;
        const Vector2 push = i == directions ? Vector2() : Vector2(std::cos(a), std::sin(a));
        // Feet that stand closer to a wall than the grown map allows, as on some start points, step to any spot
        // that is free.
        const Vector2 to = feet + push * speed * 0.25f;
        if (i < directions && !(roomy ? map.RoomyLine(feet, to) : map.Roomy(to))) continue;
        const float cost = Danger(feet, push * speed) * 10 + glm::distance(push, wanted) * 0.3f;
        if (cost < bestCost) best = push, bestCost = cost;
    }
    return best;
}

void GoodPlayer::UseSkills(Fingers& fingers) {
    const auto shown = [](std::string_view path) {
        const Ref<Transform> node = UICamera::mCamera ? UICamera::mCamera->GetTransform()->Find(path) : nullptr;
        return node && node->ActiveInHierarchy() ? node : nullptr;
    };
    if (const auto skill = shown("hud/skill/main/box"); skill && frame % skillTapFrames == 0) fingers.TapNode(skill);
    if (const auto keyItem = shown("hud/touchUI/main/keyItem/button");
        keyItem && frame % keyItemTapFrames == keyItemTapFrame) {
        fingers.TapNode(keyItem);
        ++keyItemsFired;
    }
}
