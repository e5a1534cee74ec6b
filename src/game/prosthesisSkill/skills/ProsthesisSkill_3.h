// The wearer's next volley after the cast is a burst: by level, its bullets fly 2, 3 or 4 faster, 5, 8 or 13 more
// rounds go off, and each bullet's speed varies between 80 and 100 %. The gun burns until the volley is over.
#pragma once

#include "game/prosthesis/numberSets/TimedChanges.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class ProsthesisSkill_3 : public GProsthesisSkillBase {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;
    void ProsthesisSkillHandle() override;
    void MagicStart() override;
    void MagicOver() override;

private:
    void OnShootBegin(const Payload& msg);
    void OnShoot(const Payload& msg);
    bool IsWearersGun(const Payload& msg) const;
    void EndBurst();

    bool ready = false;  // The look is on.
    int shootCount = 0;  // Volleys left to burst.
    float speedAdd = 0;
    int shootRoundAdd = 0;
    Vector2 shootSpeedScaleAdd{};
    TimedChanges changes;
    TimedChanges::Batch burst = 0;
    Ref<GWeaponBase> litGun;
};
