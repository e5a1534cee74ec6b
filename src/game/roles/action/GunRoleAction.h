// The body of a role that holds a pick-up gun and keeps it aimed at its target.
#pragma once

#include "game/core/audio/AudioShotClipStu.h"
#include "game/roles/action/RoleAction.h"

class GunRoleAction : public RoleAction {
public:
    static void Describe(Fields<GunRoleAction>& fields);

    void AimAtTarget() override;
    void ResumeShoot() override;
    void ReloadGun() override;
    void DiedAnimaPlay() override;

private:
    void BecomeCorpse();

    AudioShotClipStu headHitFloorClip;
};
