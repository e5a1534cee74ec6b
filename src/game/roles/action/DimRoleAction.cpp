/*
 * Ends a death by destroying the object or leaving it in place; with a plain death clip,
 * destruction waits for the clip's end, otherwise it is immediate.
 */
#include "game/roles/action/DimRoleAction.h"

REGISTER_COMPONENT(DimRoleAction);

void DimRoleAction::Describe(Fields<DimRoleAction>& fields) {
    fields.Inherit<RoleAction>().Add("dissappearWhenDied", &DimRoleAction::dissappearWhenDied);
}

void DimRoleAction::DiedAnimaPlay() {
    const auto vanish = [this] { GetSceneObject()->Destroy(); };
    if (!HasPlainDeathClip()) {
        if (dissappearWhenDied) vanish();
    } else if (dissappearWhenDied) {
        PlayAnimationOnce(plainDeathClip, vanish);
    } else {
        PlayDeathClip();
    }
}
