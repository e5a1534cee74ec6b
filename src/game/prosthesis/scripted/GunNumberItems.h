// Items that change the damage, the bounces, the fire rate or the bullet kind of the wearer's guns.
#pragma once

#include "game/prosthesis/scripted/ScriptedItem.h"

// Each bullet may turn red and deal double damage.
class Prosthesis_36 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnBulletShoot(const Payload& msg);
};

// Bullets bounce off walls more often.
class Prosthesis_9 : public ScriptedItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// A player wearer's gun fires faster for every worn item; an enemy's fires twice as fast.
class Prosthesis_87 : public ScriptedItem {
public:
    static void Describe(Fields<Prosthesis_87>& fields);

    void SetUpToBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;
    void WeaponRemove(Ref<GWeaponBase> gun) override;

private:
    void OnFrame() override;
    void OnWornChanged(const Payload& msg);
    void Refresh();

    float addValue = 0;
    int wornCounted = -1;  // The worn items that the gun's share was made for; -1 while none is.
};

// Adds a bullet kind to the wearer's guns.
class Prosthesis_BulletChange : public ScriptedItem {
public:
    static void Describe(Fields<Prosthesis_BulletChange>& fields);

    void SetUpToBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

private:
    std::string changeBulletPath;
};

// Does nothing.
class Prosthesis_47 : public ScriptedItem {};
