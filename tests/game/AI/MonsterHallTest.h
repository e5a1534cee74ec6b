// The fixture of the monsters' tests: the sorting hall, whose middle is open floor, with the player in it, unharmed by
// what hits it.
#pragma once

#include "game/AI/EnemyRoomTest.h"

class MonsterHallTest : public EnemyRoomTest {
protected:
    static constexpr int hallRows = 13;

    void SetUp() override {
        EnemyRoomTest::SetUp();
        EnterRoom("room_5");
        PlacePlayer(Cell(9, 8, hallRows));
        Player()->SetGodMode(true);
    }
};
