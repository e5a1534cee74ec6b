// Items that change the numbers of the wearer's guns, or the bullets that those guns fire.
#pragma once

#include "game/prosthesis/scripted/ScriptedItem.h"

// Each shot splits into circling bullets of lower damage; a player wearer loses one more heart to each hit.
class Prosthesis_103 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

private:
    void OnBulletShoot(const Payload& msg);
    void OnHitted(const Payload& msg);
};

// Each bullet may become a slaying bullet, drawn in pink.
class Prosthesis_133 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

private:
    void OnBulletShoot(const Payload& msg);
};

// The wearer's guns charge their shots.
class Prosthesis_139 : public ScriptedItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Takes the guns' spread away.
class Prosthesis_16 : public ScriptedItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
};

// Guns fire faster while a player wearer walks; an enemy wearer's guns always do.
class Prosthesis_15 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;
    void WeaponRemove(Ref<GWeaponBase> gun) override;

private:
    void WalkAction();

    bool isWork = false;  // The walking boost is on the gun.
    bool walkWatched = false;
    StatLedger walkChanges;
};

// The emptier the clip, the faster a player wearer's gun fires.
class Prosthesis_22 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void WeaponRemove(Ref<GWeaponBase> gun) override;

private:
    void OnWeaponShoot(const Payload& msg);
    void OnChangeGun(const Payload& msg);

    StatLedger clipChanges;  // The reduction on the gun in hand now.
};

// A field round the wearer; opposing bullets that touch a field shrink to half their size.
class Prosthesis_30 : public ScriptedItem {
public:
    static void Describe(Fields<Prosthesis_30>& fields);

    void SetUpToBody() override;
    void RemoveFromBody() override;
    void SetVisible(bool value) override;

private:
    void OnFrame() override;
    void OnBulletInEffect(const Payload& msg);
    void ShowField(bool value);

    Ref<Transform> effecrTrans;  // The field.
    bool fieldShown = false;
};
