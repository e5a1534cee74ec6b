/*
 * Takes an entity out of play: it is cleaned first, so that nothing still drives it in the pool,
 * then pooled or destroyed.
 */
#include "game/roles/GameEntityBase.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(GameEntityBase);

void GameEntityBase::Describe(Fields<GameEntityBase>& fields) {
    fields.Add("recyclePath", &GameEntityBase::recyclePath, Names::Template);
}

void GameEntityBase::Recycle() {
    Clean();
    if (recyclePath.empty()) {
        GetSceneObject()->Destroy();
    } else {
        ObjPool::Enqueue(recyclePath, GetSceneObject());
    }
}

// Must bear a second run, since OnDestroy calls it again after Recycle.
void GameEntityBase::Clean() {
    Tweens::KillTarget(GetTransform());
    GTransformExtensions::ClearRegisterAllMsg(this);
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
}
