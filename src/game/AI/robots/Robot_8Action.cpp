/*
 * Starts the walking clip only when another is showing, so repeated calls do not restart it.
 */
#include "game/AI/robots/Robot_8Action.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(Robot_8Action);

void Robot_8Action::AnimationUpdate() {
    if (!FollowCom()->IsFollowing() || !Property()->Alive()) return;
    if (GetAnimatingName() != ConstDefine::WALK_F)
        FrameAnimaController()->PlayGoOnFrameAnimaByType(ConstDefine::WALK_F);
}
