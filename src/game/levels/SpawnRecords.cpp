/*
 * Ties the fields of the spawn records to the names by which content fills them, and adds up the
 * enemies of a list. The records nest, a difficulty holding waves and a wave holding details, and
 * each level describes just its own fields. A field that is not added here cannot be reached by
 * name.
 */
#include "game/levels/SpawnRecords.h"

// A negative number counts as zero, so it cannot cancel out other entries: 3, -1 and 2 give 5, not
// 4. An empty list gives 0.
int CountEnemies(const std::vector<FloorEnemySpawnItemDetail>& details) {
    int count = 0;
    for (const FloorEnemySpawnItemDetail& detail : details) count += std::max(detail.enemyNumber, 0);
    return count;
}

void FloorEnemySpawnItemDetail::Describe(Fields<FloorEnemySpawnItemDetail>& fields) {
    fields.Add("enemyNumber", &FloorEnemySpawnItemDetail::enemyNumber)
        .Add("enemyName", &FloorEnemySpawnItemDetail::enemyName)
        .Add("param", &FloorEnemySpawnItemDetail::param);
}

void FloorEnemySpawnItemTurn::Describe(Fields<FloorEnemySpawnItemTurn>& fields) {
    fields.Add("turn", &FloorEnemySpawnItemTurn::turn).Add("itemDetails", &FloorEnemySpawnItemTurn::itemDetails);
}

void RoomEnemySpwanItem::Describe(Fields<RoomEnemySpwanItem>& fields) {
    // The key repeats the member's spelling letter for letter, and content has to use the same
    // one.
    fields.Add("roomEnemySpwanType", &RoomEnemySpwanItem::roomEnemySpwanType)
        .Add("spawnItemTurn", &RoomEnemySpwanItem::spawnItemTurn);
}

void BossEnemySpawnItemTurn::Describe(Fields<BossEnemySpawnItemTurn>& fields) {
    // This wait lies between the enemies of one group. The round has a field of the same name for
    // the wait between its groups, so the two must not be mixed up.
    fields.Add("intervalTime", &BossEnemySpawnItemTurn::intervalTime)
        .Add("itemDetails", &BossEnemySpawnItemTurn::itemDetails);
}

void BossEnemySpawnRoundTurn::Describe(Fields<BossEnemySpawnRoundTurn>& fields) {
    fields.Add("intervalTime", &BossEnemySpawnRoundTurn::intervalTime)
        .Add("roundDetails", &BossEnemySpawnRoundTurn::roundDetails);
}

void FloorEnemySpwanItem::Describe(Fields<FloorEnemySpwanItem>& fields) {
    fields.Add("floor", &FloorEnemySpwanItem::floor)
        .Add("roomIndex", &FloorEnemySpwanItem::roomIndex)
        .Add("spawnItemTurn", &FloorEnemySpwanItem::spawnItemTurn);
}

void FloorEnemySpwanConfig::Describe(Fields<FloorEnemySpwanConfig>& fields) {
    fields.Add("items", &FloorEnemySpwanConfig::items);
}

void GRoomSpawnItem::Describe(Fields<GRoomSpawnItem>& fields) {
    fields.Add("roomLevel", &GRoomSpawnItem::roomLevel)
        .Add("enemyNameID", &GRoomSpawnItem::enemyNameID)
        .Add("param", &GRoomSpawnItem::param);
}

void GTrapSpawnItem::Describe(Fields<GTrapSpawnItem>& fields) {
    fields.Add("enemyNameID", &GTrapSpawnItem::enemyNameID)
        .Add("param", &GTrapSpawnItem::param)
        .Add("rateMin", &GTrapSpawnItem::rateMin)
        .Add("rateMax", &GTrapSpawnItem::rateMax);
}

void GRoomTrapSpawnItem::Describe(Fields<GRoomTrapSpawnItem>& fields) {
    fields.Add("roomLevel", &GRoomTrapSpawnItem::roomLevel).Add("enemyTraps", &GRoomTrapSpawnItem::enemyTraps);
}
