// The game manager: start-up, the pause, the turning points of a run, what belongs to the current room, and the stored
// settings.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/SceneObject.h"
#include "game/core/GEnumCollections.h"

class GameMgr {
public:
    // ---- Start-up, pause and the course of a run (GameMgrFlow.cpp)

    // Loads the tables and settings and makes the objects that outlive scenes. Only the first call counts.
    static void GameInit();
    // Registers the handlers that end a run; they must come before any other listener of their messages.
    static void GameMgrInit();

    // Game time, tweens, looping sounds and the sticks together. Pauses are not counted: one resume ends them all.
    static void SetGamePause();
    static void SetGameResume();
    static bool GamePause();

    static UserViewSite ViewSite();
    static bool HadReAlive();  // This run's one revival is used up.

    // ---- Rooms (GameMgrRooms.cpp)

    // A further wave of this room is pending.
    static bool RoomInTurn();
    static void SetRoomInTurn(bool value);

    // Sends "AllEnemyRoomClear" whenever it leaves the room without enemies or waves. When no enemy is left standing
    // either, the shots still on their way to the player go first.
    static void SetCurrentRoomEnemyChange(int num);
    static bool CanOpenDoor();

    static Ref<SceneObject> CurrentRoom();
    static void AddRoom(Ref<SceneObject> room);
    static void CleanRoom();  // Destroys the rooms.
    static void CleanAllEnemy();

    // Makes it a child of the current room, with which it is destroyed.
    static void AddEntityToRoom(Ref<SceneObject> obj);

    // What is added here becomes a child of a holder, and is recycled by RecycleAllEntity when a door is crossed.
    static void AddEntityToCreateObjectList(Ref<SceneObject> obj);
    static void AddBulletToObjectList(Ref<SceneObject> obj);
    static void RemoveEntityToCreateObjectList(Ref<SceneObject> obj);
    static void RemoveBulletToObjectList(Ref<SceneObject> obj);
    static Ref<Transform> CreateObjectListObj();
    static Ref<Transform> BulletObjectListObj();
    static void RecycleAllEntity();
    // Ends every bullet of the set that is aimed at the player, harmlessly, with its disappearance effect.
    static void ClearEnemyBullets();

    // Roll for a machine room or a gun room, and count a success against the floor's two.
    static bool BingoFitRoom();
    static bool BingoGunRoom();

    // The number of a fight room that this floor has not had yet.
    static int GetRoomIndexName();

    static void PickTipCtr(bool /*value*/, Vector3 /*pos*/ = {}) {}

    // Forgets the floor.
    static void Clear();

    // ---- Stored settings (GameMgrSettings.cpp)

    // True until the matching Cross..., which stores the change at once.
    static bool FirstTeachRoom();
    static bool FirstFightRoom();
    static bool FirstFitRoom();
    static void CrossTeachRoom();
    static void CrossFightRoom();
    static void CrossFitRoom();

    static bool MusicEnable();
    static bool AudioEnable();
    static std::string LanguageCode();

    // `value` is a flag or a text. The change is in memory only, until SaveGameConfigToIO.
    static void SetGameConfigValue(const std::string& key, bool value);
    static void SetGameConfigValue(const std::string& key, std::string value);
    static void SetGameConfigValue(const std::string& key, const char* value) {
        SetGameConfigValue(key, std::string(value));
    }
    static void SaveGameConfigToIO();

    static const nlohmann::ordered_json& GetTeachData();
    static const nlohmann::ordered_json& GetGameConfigData();
    static const nlohmann::ordered_json* GetGameConfigNodeByKey(const std::string& key);
};
