/*
 * Prepares a new room in two stages. InitRoom comes first: it places the room and the player, sets
 * jumping and music by roomType, and has SkillDoorInit deal out what the exits lead to. Open runs
 * from the first frame: it resumes the game and unlocks the UI, waits a frame, builds the path
 * grid, starts the enemies and lastly gives touch input back. skillID must be set before InitRoom,
 * and playerRole and currentProInfo before StartEnemies, since these read them.
 */
#include "game/levels/GRoomMgr.h"

#include "game/AStar/AStarMgr.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/levels/GDoorCtr.h"
#include "game/levels/GRoomEnemyTrapSpawn.h"
#include "game/levels/RoomMusic.h"
#include "game/levels/WorldTip.h"

REGISTER_COMPONENT(GRoomMgr);

namespace {

// The screen has brightened a little before the player can move.
constexpr float touchDelay = 0.5f;

}  // namespace

void GRoomMgr::Describe(Fields<GRoomMgr>& fields) {
    fields.Add("roomType", &GRoomMgr::roomType).Add("skillID", &GRoomMgr::skillID);
}

void GRoomMgr::OnCreate() {
    WorldTip::Close();
}

void GRoomMgr::OnDisable() {
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    GTransformExtensions::KillTweenTarget(this);
}

void GRoomMgr::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

void GRoomMgr::InitRoom(GDoorDir dir) {
    // Comes first, because the start points are children and move with the root.
    GetTransform()->SetPosition({0, 0, 0});
    const Vector3 start = StartPoint(dir);
    Msg::RoomInitBornPosition.Send(start);
    Msg::MainPlayerPosUpdate.Send(start);

    if (roomType == RoomType::FIT) {
        PlayerInputAdapter::SetJumpEnable(false);
        RoomMusic::ChangeTo(RoomMusic::machineRoom);
    } else if (roomType == RoomType::NORMAL) {
        PlayerInputAdapter::SetJumpEnable(true);
        // Going from one fight room to the next leaves the music running.
        if (!RoomMusic::IsCurrent(RoomMusic::fight)) RoomMusic::ChangeTo(RoomMusic::fight);
        // Only a NORMAL room raises this index, whereas the count in StartEnemies rises in a FIT
        // room too.
        GGameState::SetCurrentGameRoomIndex(GGameState::CurrentGameRoomIndex() + 1);
        if (skillID != machineRoomSkill) SkillDoorInit();
    }
}

// The player comes in opposite the door that was crossed.
Vector3 GRoomMgr::StartPoint(GDoorDir dir) const {
    Ref<Transform> point;
    if (dir == GDoorDir::RIGHT) point = GetTransform()->Find("startLeftPos");
    if (dir == GDoorDir::MIDDLE) point = GetTransform()->Find("startMiddlePos");
    if (dir == GDoorDir::LEFT) point = GetTransform()->Find("startRightPos");
    // Without such a point the player starts at the origin.
    return point ? point->Position() : Vector3(0);
}

GRoomMgr::Doors GRoomMgr::Exits() const {
    Doors doors;
    for (const Ref<Transform> child : GetTransform()->Children()) {
        if (const auto door = child->GetComponent<GDoorCtr>()) doors.push_back(door);
    }
    return doors;
}

void GRoomMgr::SkillDoorInit() {
    Doors doors = Exits();
    if (doors.empty()) return;

    if (GGameState::IsRoomEnd()) {
        // With three exits, one picked at random becomes BOSS and the other two CLOSE; no items
        // and no machine room are dealt out.
        const Ref<GDoorCtr> bossDoor = Random::Pick(doors);
        for (const Ref<GDoorCtr> door : doors) door->doorType = door == bossDoor ? GDoorType::BOSS : GDoorType::CLOSE;
        return;
    }

    // May shorten `doors`: a door to the machine room drops out and gets no item below, so of
    // three doors two are left for the loop.
    CreateFitAndGunRoom(doors);
    const std::vector<GAssetPrefabInfo>& items = GAssetMgr::AssetPrefabJsonData().proInfos;
    if (items.empty()) return;
    for (const Ref<GDoorCtr> door : doors) door->SetProsthesis(Random::Pick(items).nameID);
}

void GRoomMgr::CreateFitAndGunRoom(Doors& doors) {
    if (doors.empty() || !GameMgr::BingoFitRoom()) return;
    const Ref<GDoorCtr> door = Random::Pick(doors);
    std::erase(doors, door);
    door->SetSkill(machineRoomSkill);
}

Routine GRoomMgr::Open() {
    Msg::UserEnterViewSite.Send(UserViewSite::WARGAME);
    GameMgr::AddRoom(GetSceneObject());
    spawnPos = GetTransform()->Find("spawnPos");
    GameMgr::SetGameResume();
    Msg::UIViewTouchEnable.Send(true);  // The door locked them.

    co_await NextFrame();
    BuildPathGrid();
    StartEnemies();

    co_await Seconds(touchDelay);
    GInputMgr::SetTouchEnable(true);
}

void GRoomMgr::BuildPathGrid() {
    const Ref<Transform> start = GetTransform()->Find("aStarBoxStart"), end = GetTransform()->Find("aStarBoxEnd");
    // Without both corners the rectangle and the grid stay as they were.
    if (!start || !end) return;
    GGameState::SetCurrentRoomRectByVec3(start->Position(), end->Position());
    AStarMgr::Instance().GridInit01(Vector2(start->Position()), Vector2(end->Position()));
}

// The trap's enemy gets the anger of the level before this room counts, and the waves that of the level after.
void GRoomMgr::StartEnemies() {
    SpawnEnemy(GGameState::GetCurrentRoomLevel());
    GGameState::SetCurrentRoomPrecess(GGameState::CurrentRoomPrecess() + 1);
    // Without a player the trap has still been started and the room counted, but no waves come and
    // PlayerEnterRoom is not sent.
    if (!playerRole) return;

    // Found by its base class, so the same call starts waves in a fight room and timed rounds in
    // the boss's.
    const Ref<RoomSpawnBase> spawner = spawnPos ? spawnPos->GetComponent<RoomSpawnBase>() : nullptr;
    if (spawner) spawner->CreateEntity(currentProInfo);
    Msg::PlayerEnterRoom.Send(playerRole);
}

void GRoomMgr::SpawnEnemy(int roomLevel) {
    if (!spawnPos) return;
    const auto trapPoints = spawnPos->GetComponentsInChildren<GRoomEnemyTrapSpawn>();
    if (trapPoints.empty()) return;

    GTrapSpawnCloneEntity spawned;
    Random::Pick(trapPoints)->SpawnInit(roomLevel, spawned);
    // The chosen point may be inactive or have found no enemy.
    if (!spawned.entity) return;

    GameMgr::AddEntityToRoom(spawned.entity);
    // Unlike the waves, whose items are given as Hidden, the trap's enemy gets its item as Shown.
    if (spawned.type == GRoomTrapSpawnRoleType::SPE && skillID != machineRoomSkill && currentProInfo) {
        RoomSpawnBase::GiveItem(spawned.entity, *currentProInfo, RoomSpawnBase::ItemLook::Shown);
    }
}
