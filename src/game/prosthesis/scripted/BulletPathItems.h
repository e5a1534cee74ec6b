// Items that change the path of each bullet that the wearer's guns fire. What they set up lives on the bullet and
// ends with its flight.
#pragma once

#include "game/prosthesis/scripted/ScriptedItem.h"

// After a moment the bullet turns: towards where a player wearer aims, back the way it came for an enemy.
class Prosthesis_46 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnBulletShoot(const Payload& msg);
};

// The bullet flies twice as far, and comes back.
class Prosthesis_48 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnBulletShoot(const Payload& msg);
};

// The bullet homes in on the nearest target.
class Prosthesis_50 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnBulletShoot(const Payload& msg);
};

// While it flies, the bullet sheds pairs of small bullets to both sides.
class Prosthesis_69 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnBulletShoot(const Payload& msg);
};

// Bullets weave in a snake line, in turns of two phases; each shot fires one more volley and reaches a unit further.
class Prosthesis_71 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

private:
    void OnBulletShoot(const Payload& msg);

    int bulletCount = 0;  // Bullets handled since fitting.
};
