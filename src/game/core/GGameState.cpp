/*
 * Works out a room's level and its wave table from two separate counters: the rooms already fought
 * and the room's number.
 */
#include "game/core/GGameState.h"

int GGameState::GetCurrentRoomLevel() {
    constexpr int roomsToALevel = 2, topLevel = 3;
    // Integer division: 0 or 1 rooms give level 1, 2 or 3 give level 2, and from 4 on it stays 3.
    return std::clamp(1 + currentRoomProcess / roomsToALevel, 1, topLevel);
}

RoomEnemySpwanType GGameState::CurrentRoomSpawnType() {
    constexpr int firstEasyRoom = 3, firstNormalRoom = 6;
    if (currentGameRoomIndex < firstEasyRoom) return RoomEnemySpwanType::FIRST;
    if (currentGameRoomIndex < firstNormalRoom) return RoomEnemySpwanType::EASY;
    return currentGameRoomIndex < currentRoomCount ? RoomEnemySpwanType::NORMAL : RoomEnemySpwanType::HARD;
}

void GGameState::SetCurrentRoomRectByVec3(Vector3 start, Vector3 end) {
    // The absolute value lets the corners come in either order.
    const Vector3 center = (start + end) / 2.0f, size = glm::abs(end - start);
    currentRoomRect = {center.x, center.y, size.x, size.y};
}

void GGameState::Clear() {
    currentGameRoomIndex = currentRoomProcess = currentRoomEnemySum = 0;
    currentLevelGunRoomCount = currentLevelFitRoomCount = 0;
}
