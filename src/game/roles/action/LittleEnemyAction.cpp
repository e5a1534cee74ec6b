/*
 * Starts the clip once the role is following; the name check prevents a restart every frame.
 */
#include "game/roles/action/LittleEnemyAction.h"

REGISTER_COMPONENT(LittleEnemyAction);

void LittleEnemyAction::AnimationUpdate() {
    constexpr const char* moveClip = "MOVE";
    if (!FollowCom()->IsFollowing() || m_AnimaType == moveClip) return;
    m_AnimaType = moveClip;
    PlayAnimation(moveClip);
}
