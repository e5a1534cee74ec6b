#include <algorithm>

#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/GameEntityBase.h"
#include "game/roles/RoleProperty.h"

namespace {

constexpr std::array fightRooms{5, 7, 8, 9, 10, 11, 12, 15, 16, 18, 19, 20, 22, 24, 25, 26, 27, 28, 30};

// Of each of the two kinds, on one floor.
constexpr int mostSpecialRooms = 2;

// Chances are per mille.
constexpr int earliestFitRoom = 4, fitRoomChance = 300;
constexpr int firstLateFitRoom = 7, lateFitRoomChance = 400;
constexpr int gunRoomChance = 200;

// Objects that last until the next door, under one holder in the scene.
class LooseObjects {
public:
    explicit LooseObjects(const char* name) : holderName(name) {}

    Ref<Transform> Holder() {
        if (!holder) holder = SceneObject::Create(holderName)->GetTransform();
        return holder;
    }

    void Add(Ref<SceneObject> obj) {
        if (!obj) return;
        // A pooled object that comes again is here already.
        if (obj->GetTransform()->Parent() != Holder()) obj->GetTransform()->SetParent(Holder());
        members.insert(obj);
    }

    void Remove(Ref<SceneObject> obj) { members.erase(obj); }
    void Clear() { members.clear(); }

    template <class T>
    void CollectActive(std::vector<Ref<T>>& found) const {
        for (const Ref<SceneObject> obj : members) {
            if (obj && obj->ActiveSelf()) found.push_back(obj->GetComponent<T>());
        }
    }

private:
    const char* holderName;
    Ref<Transform> holder;
    std::set<Ref<SceneObject>> members;
};

bool roomInTurn = false;
std::vector<int> roomIndex(fightRooms.begin(), fightRooms.end());
std::vector<Ref<SceneObject>> roomList;
std::vector<Ref<SceneObject>> enemyHashList;
LooseObjects createObjectList("CreateObjectList");
LooseObjects bulletObjectList("BulletObjectList");

// Bosses and their escorts are not counted in the room's sum, and hold out after it reaches zero.
bool AnyEnemyStands() {
    return std::ranges::any_of(Scenes::FindAll<RoleProperty>(), [](Ref<RoleProperty> role) {
        return role->RoleType() == RoleTypeEnum::ENEMY && role->Alive();
    });
}

void DestroyAll(std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject> obj : std::exchange(objects, {})) {
        if (obj) obj->Destroy();
    }
}

}  // namespace

bool GameMgr::RoomInTurn() {
    return roomInTurn;
}

void GameMgr::SetRoomInTurn(bool value) {
    roomInTurn = value;
}

void GameMgr::SetCurrentRoomEnemyChange(int num) {
    // Enemies placed in a scene by hand were never counted, so their deaths must not take the sum below zero.
    GGameState::SetCurrentRoomEnemySum(std::max(0, GGameState::CurrentRoomEnemySum() + num));
    if (CanOpenDoor()) {
        // Shots still on their way would hurt a player who has already won the room.
        if (!AnyEnemyStands()) ClearEnemyBullets();
        Msg::AllEnemyRoomClear.Send();
    }
    Log::Info("CurrentRoomEnemySum:{}", GGameState::CurrentRoomEnemySum());
}

bool GameMgr::CanOpenDoor() {
    return GGameState::CurrentRoomEnemySum() <= 0 && !roomInTurn;
}

Ref<SceneObject> GameMgr::CurrentRoom() {
    return roomList.empty() ? nullptr : roomList.front();
}

void GameMgr::AddRoom(Ref<SceneObject> room) {
    if (room) roomList.push_back(room);
}

void GameMgr::CleanRoom() {
    GGameState::SetCurrentRoomEnemySum(0);
    DestroyAll(roomList);
}

void GameMgr::CleanAllEnemy() {
    DestroyAll(enemyHashList);
}

void GameMgr::AddEntityToRoom(Ref<SceneObject> obj) {
    if (obj && CurrentRoom()) obj->GetTransform()->SetParent(CurrentRoom()->GetTransform());
}

void GameMgr::AddEntityToCreateObjectList(Ref<SceneObject> obj) {
    createObjectList.Add(obj);
}

void GameMgr::AddBulletToObjectList(Ref<SceneObject> obj) {
    bulletObjectList.Add(obj);
}

void GameMgr::RemoveEntityToCreateObjectList(Ref<SceneObject> obj) {
    createObjectList.Remove(obj);
}

void GameMgr::RemoveBulletToObjectList(Ref<SceneObject> obj) {
    bulletObjectList.Remove(obj);
}

Ref<Transform> GameMgr::CreateObjectListObj() {
    return createObjectList.Holder();
}

Ref<Transform> GameMgr::BulletObjectListObj() {
    return bulletObjectList.Holder();
}

void GameMgr::RecycleAllEntity() {
    std::vector<Ref<GameEntityBase>> entities;
    for (LooseObjects* objects : {&bulletObjectList, &createObjectList}) {
        objects->CollectActive(entities);
        objects->Clear();
    }
    for (const Ref<GameEntityBase> entity : entities) {
        // An earlier one may have taken it along.
        if (entity && entity->ActiveSelf()) entity->Recycle();
    }
}

bool GameMgr::BingoFitRoom() {
    const int room = GGameState::CurrentGameRoomIndex(), granted = GGameState::CurrentLevelFitRoomCount();
    if (granted >= mostSpecialRooms || room < earliestFitRoom) return false;
    if (!Util::Roll1000Percent(room < firstLateFitRoom ? fitRoomChance : lateFitRoomChance)) return false;
    GGameState::SetCurrentLevelFitRoomCount(granted + 1);
    return true;
}

bool GameMgr::BingoGunRoom() {
    const int granted = GGameState::CurrentLevelGunRoomCount();
    if (granted >= mostSpecialRooms || !Util::Roll1000Percent(gunRoomChance)) return false;
    GGameState::SetCurrentLevelGunRoomCount(granted + 1);
    return true;
}

int GameMgr::GetRoomIndexName() {
    if (roomIndex.empty()) return fightRooms.front();
    const int number = Random::Pick(roomIndex);
    std::erase(roomIndex, number);
    return number;
}

void GameMgr::Clear() {
    roomIndex.assign(fightRooms.begin(), fightRooms.end());
    roomInTurn = false;
    enemyHashList.clear();
    roomList.clear();
    createObjectList.Clear();
    bulletObjectList.Clear();
    GGameState::Clear();
}

void GameMgr::ClearEnemyBullets() {
    // A bullet that ends may let others go, which the next round takes.
    for (bool cleared = true; cleared;) {
        cleared = false;
        std::vector<Ref<BulletBase>> bullets;
        bulletObjectList.CollectActive(bullets);
        for (const Ref<BulletBase> bullet : bullets) {
            if (!bullet || !bullet->IsAlive() || bullet->Defused() || bullet->castTag != ConstDefine::PlayerTag)
                continue;
            bullet->Defuse();
            cleared = true;
        }
    }
}
