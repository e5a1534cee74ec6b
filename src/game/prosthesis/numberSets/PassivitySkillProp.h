// An item whose template lists what it adds to its wearer and to the gun. A ratio is a percentage of the gun's row in
// the weapon table, so copies add up and never multiply; a gun without a row gets only the plain amounts.
#pragma once

#include "game/prosthesis/numberSets/NumberItem.h"

struct GWeaponJsonInfoItem;

class PassivitySkillProp : public NumberItem {
public:
    static void Describe(Fields<PassivitySkillProp>& fields);

    void RolePropertyInit(Ref<RoleProperty> role) override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

    // Not when that would take the wearer's last hearts.
    bool CanDrop() const override { return rolePro && heartNum < rolePro->HeartInt(); }

    // The wearer. An enemy gets ten times the hearts.
    int heartNum = 0;
    int heartNumMax = 0;
    float moveSpeedDelta = 0;
    int enemyDiedRevertHeartPercent = 0;  // Per mille.
    int bruisingRevertHeartPercent = 0;   // Per mille.
    float hurtGodModeTime = 0;
    int gameLife = 0;
    bool reboundBullet = false;

    // The gun, in plain amounts.
    int gunRandomMess = 0;
    float shootDistance = 0;
    float bulletScale = 0;
    int bounceCount = 0;
    int traceCountEveryClip = 0;
    int acceleratedVelocity = 0;
    bool canPenetrate = false;

    // The gun, in per cent.
    int bulletLimitAddRatio = 0;  // Of the clip.
    float bulletSpeedRatio = 0;
    float damageRatio = 0;
    float bulletLifeDistance = 0;

private:
    void AddHearts(Ref<RoleProperty> role, int scale);
    void ChangeFlight(Ref<GWeaponBase> gun, const GWeaponJsonInfoItem& record);
    void EnlargeClip(Ref<GWeaponBase> gun, int rounds);
};
