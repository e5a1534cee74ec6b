// The counters of the current floor, and the box of the current room.
#pragma once

#include "engine/base/Math.h"
#include "game/core/GEnumCollections.h"

// A box by its centre and size.
struct RoomRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class GGameState {
public:
    // The current room's number on the floor, from 1; 0 before the first.
    static int CurrentGameRoomIndex() { return currentGameRoomIndex; }
    static void SetCurrentGameRoomIndex(int value) { currentGameRoomIndex = std::max(value, 1); }

    static int CurrentRoomCount() { return currentRoomCount; }
    static bool IsRoomEnd() { return currentGameRoomIndex == currentRoomCount; }

    // The rooms of this floor whose enemies have been spawned.
    static int CurrentRoomPrecess() { return currentRoomProcess; }
    static void SetCurrentRoomPrecess(int value) { currentRoomProcess = value; }

    // The room's live and announced enemies.
    static int CurrentRoomEnemySum() { return currentRoomEnemySum; }
    static void SetCurrentRoomEnemySum(int value) { currentRoomEnemySum = value; }

    static int CurrentLevelGunRoomCount() { return currentLevelGunRoomCount; }
    static void SetCurrentLevelGunRoomCount(int value) { currentLevelGunRoomCount = value; }
    static int CurrentLevelFitRoomCount() { return currentLevelFitRoomCount; }
    static void SetCurrentLevelFitRoomCount(int value) { currentLevelFitRoomCount = value; }

    static int GetCurrentRoomLevel();  // 1 to 3.
    static RoomEnemySpwanType CurrentRoomSpawnType();

    static RoomRect CurrentRoomRect() { return currentRoomRect; }
    static void SetCurrentRoomRectByVec3(Vector3 start, Vector3 end);  // Opposite corners.

    // Keeps the room's box.
    static void Clear();

private:
    static constexpr int currentRoomCount = 8;

    static inline int currentGameRoomIndex = 0;
    static inline int currentRoomProcess = 0;
    static inline int currentRoomEnemySum = 0;
    static inline int currentLevelGunRoomCount = 0;
    static inline int currentLevelFitRoomCount = 0;
    static inline RoomRect currentRoomRect;
};
