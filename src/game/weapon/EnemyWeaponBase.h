// The base of the weapons that are part of an enemy's body: they keep further from walls than a gun does, and are
// never offered as goods.
#pragma once

#include "game/weapon/GWeaponBase.h"

class EnemyWeaponBase : public GWeaponBase {
public:
    static void Describe(Fields<EnemyWeaponBase>& fields);

    void SetState(GoodState value) override { state = value; }
    void OutlineCtr(bool) override {}

    void SetBulletClipCount(int value) override { bulletClipCount = std::max(value, 0); }
    void SetBulletClipLimit(int value) override { bulletClipLimit = std::max(value, 0); }
    void ReloadClip() override { SetBulletClipCount(BulletClipLimit()); }

    // Ends the stages of an attack that wait on the weapon's transform.
    void WeaponDisable() override;
    bool CheckValidBornPos(Vector3 pos) override;

    // The child "shootFirePos", or else the weapon itself.
    Ref<Transform> ShootFirePos();

protected:
    // The shots of a dying enemy that come after its room is won go at once, as those already flying did.
    static void DefuseWhenRoomIsWon(const Bullets& bullets);

private:
    Ref<Transform> shootFirePos;
};
