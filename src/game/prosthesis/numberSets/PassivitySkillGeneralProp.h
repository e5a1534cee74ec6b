// An item whose template lists what it adds to the behaviour of the gun's bullets.
#pragma once

#include "game/prosthesis/numberSets/NumberItem.h"

class PassivitySkillGeneralProp : public NumberItem {
public:
    static void Describe(Fields<PassivitySkillGeneralProp>& fields);

    void WeaponInit(Ref<GWeaponBase> gun) override;
    void WeaponRemove(Ref<GWeaponBase> gun) override;

    int repeatShootRatio = 0;   // Per mille. On the player only the first copy gives this; each further one gives 100.
    int divideRotateCount = 0;  // The bullets of a shot share twice its damage.
    int divideDisappearBulletNum = 0;
    int hitRoleBodyBounce = 0;
    int stayWhenStopTime = 0;
    int rotateAngleWhenStopLimit = 0;
    int bounceRebuildCount = 0;

private:
    int RepeatShare(bool onlyCopy) const;
};
