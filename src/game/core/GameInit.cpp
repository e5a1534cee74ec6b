#include "game/core/GameInit.h"

#include "game/AStar/AStarMgr.h"
#include "game/bullet/SmallRoleContainer.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/core/screen/FitSolution.h"
#include "game/core/time/TimeActionTo.h"
#include "game/levels/GameCollectTool.h"
#include "game/roles/RoleInfoMgr.h"

REGISTER_COMPONENT(GameInit);

namespace {

constexpr int framesPerSecond = 60;

}  // namespace

void GameInit::Describe(Fields<GameInit>& fields) {
    fields.Add("floorEnemySpawnConfig", &GameInit::floorEnemySpawnConfig);
}

void GameInit::OnCreate() {
    instance = this;
    GameMgr::GameMgrInit();
    Util::Init();
    AStarMgr::AStarMgrInit();
    Application::SetTargetFrameRate(framesPerSecond);
    FitSolution::FitSolutionInit();
    AudioMgr::AudioInit();
    TimeActionTo::TimeActionToInit();
    // After the game manager: the statistics end the run from inside "RoleDie", and by then input must be off.
    GameCollectTool::GameCollectInit();
}

void GameInit::OnFirstFrame() {
    PlayerInputAdapter::InputInit();
}

void GameInit::OnFrame() {
    TimeActionTo::Instance()->Advance();
}

void GameInit::OnQuit() {
    MessageCenter::Clear();
    // A setting switched in the settings view is in force at once, but stored only when the view is left by its back
    // button: a window closed before that must not lose it.
    GameMgr::SaveGameConfigToIO();
    ClearGameAsset();
}

void GameInit::ClearGameAsset() {
    Tweens::KillAll();
    ObjPool::Clear();
    GameMgr::Clear();
    RoleInfoMgr::Clear();
    PlayerInputAdapter::Clear();
    AudioMgr::Clean();
    SmallRoleContainer::Clear();
    AStarMgr::Clear();
    ConstDefine::SetGameTimeScale(1);
    Msg::ClearGameAsset.Send();
}

FloorEnemySpwanItem GameInit::GetFloorEnmeyConfig(int floor, int roomIndex) {
    if (!instance) return {};
    for (const FloorEnemySpwanItem& item : instance->floorEnemySpawnConfig.items) {
        if (item.floor == floor && item.roomIndex == roomIndex) return item;
    }
    return {};
}
