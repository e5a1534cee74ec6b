// The root of every room that a door makes. It places the player, picks the music and what lies behind each exit, and
// over its first frames builds the path grid and starts the enemies.
//
// Its children "startLeftPos", "startMiddlePos" and "startRightPos" are the start points, "aStarBoxStart" and
// "aStarBoxEnd" the corners of the grid, and "spawnPos" carries the spawner and holds the trap points.
#pragma once

#include "engine/scene/Transform.h"
#include "game/core/GEnumCollections.h"

class GDoorCtr;
struct GAssetPrefabInfo;

// The boss's room is a NORMAL one; FIT is the machine room.
enum class RoomType { NORMAL, FIT };

class GRoomMgr : public Component {
public:
    using Doors = std::vector<Ref<GDoorCtr>>;

    // The skill id of the machine room, and of a door that leads there.
    static constexpr const char* machineRoomSkill = "fix";

    static void Describe(Fields<GRoomMgr>& fields);

    // Before the first frame. `dir` is the side of the door that was crossed.
    void InitRoom(GDoorDir dir);

    // Decides what lies behind each exit.
    void SkillDoorInit();
    void SkillDoorInit2() {}

    // By chance, takes one door off the list and lets it lead to the machine room.
    void CreateFitAndGunRoom(Doors& doors);

    // Starts one of the trap points.
    void SpawnEnemy(int roomLevel);

    const std::string& SkillID() const { return skillID; }
    void SetSkillID(std::string value) { skillID = std::move(value); }
    Ref<Transform> PlayerRole() const { return playerRole; }
    void SetPlayerRole(Ref<Transform> value) { playerRole = value; }
    void SetCurrentProInfo(const GAssetPrefabInfo* value) { currentProInfo = value; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(Open()); }
    void OnDisable() override;
    void OnDestroy() override;

    Routine Open();
    void BuildPathGrid();
    void StartEnemies();
    Vector3 StartPoint(GDoorDir dir) const;
    Doors Exits() const;

    RoomType roomType = RoomType::NORMAL;
    Ref<Transform> spawnPos;
    std::string skillID = "PS-1";
    Ref<Transform> playerRole;
    const GAssetPrefabInfo* currentProInfo = nullptr;  // The item shown on the door that led here.
};
