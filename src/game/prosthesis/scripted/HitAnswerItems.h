// Items that start their work when their wearer is hit or loses a shield.
#pragma once

#include "game/prosthesis/scripted/ScriptedItem.h"

class RoleSheild_1;

// The share of hearts that the wearer has lost raises each gun's damage by that share of its base damage.
class Prosthesis_1 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;
    void WeaponInit(Ref<GWeaponBase> gun) override;

private:
    // The first worn copy carries the bonus; the next one takes over when it comes off.
    bool Leads() const;
    void Refresh();
    void OnHeartsChanged(const Payload& msg);

    float roleHurtNumPre = 0;     // The hearts lost at the last update.
    float roleHurtNumPreMax = 0;  // The heart maximum then.
};

// A hit that leaves the wearer alive and without a shield may give it one, shown by a bubble for a while.
class Prosthesis_3 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void PlayerRoleHitted(Ref<RoleProperty> pro) override;
    void RolePropertyInit(Ref<RoleProperty> pro) override;

private:
    void OnHitted(const Payload& msg);
    void OnShieldLost(const Payload& msg);
    void OnDisappear(const Payload& msg);
    void RecycleEffect();

    Ref<RoleSheild_1> effect;  // The bubble shown now.
};

// Remembers for a while who hit the wearer, and heals it when such an attacker comes to harm.
class Prosthesis_17 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;

private:
    void OnHitted(const Payload& msg);
    void OnDie(const Payload& msg);
    Routine Forget(Ref<RoleProperty> attacker);
    // Heals the wearer by a heart when `role` is remembered, and forgets it.
    void HealOn(Ref<RoleProperty> role);

    std::vector<Ref<RoleProperty>> enemies;  // One entry for each hit.
};

// A lost shield flashes a field round the wearer. A bullet in the field stops, waits and speeds up again.
class Prosthesis_25 : public ScriptedItem {
public:
    static void Describe(Fields<Prosthesis_25>& fields);

    void SetUpToBody() override;
    void RemoveFromBody() override;
    void SetVisible(bool value) override;

private:
    void OnShieldLost(const Payload& msg);
    void OnBulletInEffect(const Payload& msg);
    Routine Flash();
    void EndFlash();

    Ref<Transform> effectTrans;  // The field, a child of the item while it is not flashing.
};

// The base of the boosts that a hit gives for a while. A boost stays with the gun that it was given to, and ends at
// the latest when the item comes off.
class TimedBoostItem : public ScriptedItem {
public:
    void RemoveFromBody() override;
    void WeaponRemove(Ref<GWeaponBase> gun) override;

protected:
    bool Boosting() const { return Routines::IsRunning(boost); }
    // Call once the changes are in the ledgers.
    void StartBoost(float seconds);

    StatLedger boostGun, boostRole;

private:
    Routine Boost(float seconds);
    void EndBoost();

    RoutineId boost;
};

// A hit makes the wearer fight harder for a while: an enemy runs and fires faster, the player fires faster with no
// spread.
class Prosthesis_131 : public TimedBoostItem {
public:
    void SetUpToBody() override;

private:
    void OnHitted(const Payload& msg);
};

// A hit gives a boost of speed, damage and fire rate, taken from the wearer's and the gun's rows.
class Prosthesis_136 : public TimedBoostItem {
public:
    void SetUpToBody() override;

private:
    void OnHitted(const Payload& msg);
};

// Two plain components that bear item-like names: their steps are empty, they are no items, and they do nothing.
class Prosthesis_134 : public Component {};
class Prosthesis_135 : public Component {};
