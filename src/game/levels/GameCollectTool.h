// The record of one run, which the end view shows. It fills itself from the hub; the player's death closes it and
// sends "GameCollectFinish".
#pragma once

#include <map>

#include "engine/scene/Transform.h"

class Payload;
class RoleProperty;

class GameCollectTool {
public:
    struct enemyData {
        std::string name;
        int killerToPlayerDamage = 0;  // Hits on the player.
    };

    // Once, at start-up.
    static void GameCollectInit();

    // Opens a new record.
    static void GameCollectStart();

    static GameCollectTool& TargetGameCollectTool() { return targetGameCollectTool; }
    static GameCollectTool& GetCurrentGameCollectInfo() { return targetGameCollectTool; }

    int PlayerPlayGameTotalTime() const { return playerPlayGameDeathTime - playerPlayGameStartTime; }

    std::string playerName;  // Names are in the player's language; ids are role names.
    std::string playerID;
    int playerKillEnemyCount = 0;
    int playerPlayGameTotalTime = 0;   // Never filled in: see PlayerPlayGameTotalTime.
    int playerPlayGameTotalDepth = 0;  // Rooms entered.
    int playerPlayGameStartTime = 0;   // Whole seconds since start-up.
    int playerPlayGameDeathTime = 0;
    int playerHashCode = 0;
    std::string killerName;
    std::string killerID;
    std::string killerProsthesis;
    int killerKillCount = 0;       // How often this kind has killed the player, over all runs.
    int killerToPlayerDamage = 0;  // The killer's hits on the player in this run.
    std::map<Ref<Transform>, enemyData> enemyDatas;

private:
    void OnRoleDie(const Payload& payload);
    void OnEnemyBorn(const Payload& payload);
    void OnRoleHitted(const Payload& payload);
    void RecordKiller(const RoleProperty& killer);

    static GameCollectTool targetGameCollectTool;
};
