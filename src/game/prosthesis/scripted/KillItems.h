// Items that act when a role dies or is hit.
#pragma once

#include "game/prosthesis/scripted/ScriptedItem.h"

class BulletBase;

// Lends the wearer speed for a while. What is still lent when the item comes off is given back then.
class SpeedLoanItem : public ScriptedItem {
public:
    void RemoveFromBody() override;

protected:
    void Lend(float amount, float seconds);

private:
    Routine PayBack(float amount, float seconds);

    float lent = 0;
};

// A kill by the wearer's bullet hits the enemies round the dead one.
class Prosthesis_40 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnDie(const Payload& msg);
    void OnHitted(const Payload& msg);
    void HitAround(Vector3 centre, HitInfoStu hit, Ref<SceneObject> spared);
};

// A kill by a player wearer's bullet, or any hit by an enemy wearer, makes it run faster for a while.
class Prosthesis_53 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;

private:
    void OnDie(const Payload& msg);
    void OnHitted(const Payload& msg);
    void StartRush(float step);
    Routine Rush(float step);
    void AddRush(float amount);

    RoutineId rush;
    float rushSpeed = 0;  // What the rush adds now.
};

// Each hit that the wearer lands on an opponent makes it faster for a while.
class Prosthesis_8 : public SpeedLoanItem {
public:
    void SetUpToBody() override;

private:
    void OnPlayerHit(const Payload& msg);
    void OnEnemyHit(const Payload& msg);
};

// Every hit that the wearer takes drops a heart nearby.
class Prosthesis_62 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnHitted(const Payload& msg);
};

// A kill by the wearer's bullet brings the cooling skills forward; an enemy wearer's guns fire twice as fast.
class Prosthesis_64 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

private:
    void OnDie(const Payload& msg);
};

// An enemy that the wearer's bullet kills bursts into a cloud of bullets that hit enemies.
class Prosthesis_89 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnDie(const Payload& msg);
};
