/*
 * Provides one shared object, kept across scenes, whose routines hold a call back until the next
 * frame.
 */
#include "game/core/time/GameObjUtil.h"

#include "engine/Scripting.h"

Ref<GameObjUtil> GameObjUtil::Instance() {
    if (!instance) instance = SceneObject::Create("GameObjUitl")->AddComponent<GameObjUtil>();
    return instance;
}

void GameObjUtil::OnFirstFrame() {
    GetSceneObject()->KeepAcrossScenes();
}

Routine GameObjUtil::CallNextFrame(std::function<void()> call) {
    co_await NextFrame();
    if (call) call();
}
