// The key-driven items: a blink, short invulnerability, a decoy, rings of bullets, a damage boost, turning an enemy,
// reversing, freezing and stopping things, speed, a heart taken now and given back later, and healing by holding the
// key. Each action and what it lasts are in its own lines below.
#pragma once

#include "engine/time/Routine.h"
#include "game/bullet/BulletFlight.h"
#include "game/prosthesis/keyItems/KeyDrivenItem.h"

// Blinks about one unit toward the aim, stopping short of where the wearer's box would first meet a wall.
class PassivityDrivingSkill001 : public KeyDrivenItem {
public:
    KeyCode Key() const override { return KeyCode::X; }

protected:
    void OnKey(CallType) override;
};

// God mode for up to 3 seconds, for as long as the wearer stands still.
class PassivityDrivingSkill002 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override { StartRoutine(Guard()); }

private:
    Routine Guard();
};

// A still copy of the wearer's body, tagged as the player, which draws fire for 5 seconds.
class PassivityDrivingSkill003 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override { StartRoutine(Decoy()); }

private:
    Routine Decoy();
};

// Three rings of 36 bullets round the wearer, 0.2 seconds apart.
class PassivityDrivingSkill004 : public KeyDrivenItem {
public:
    static void Describe(Fields<PassivityDrivingSkill004>& fields);

protected:
    void OnKey(CallType) override { StartRoutine(Rings()); }

private:
    Routine Rings();
    void Ring();
    void CreateBullet(const std::string& castTag, Vector3 dir, Vector3 pos);

    std::string bulletPath;  // The template of the ring's bullets.
};

// The guns deal half their base damage more for 10 seconds. The boost stays on the guns that were there at the press,
// and leaves a gun at once when the gun is put away.
class PassivityDrivingSkill007 : public KeyDrivenItem {
public:
    void WeaponInit(Ref<GWeaponBase> gun) override;
    void WeaponRemove(Ref<GWeaponBase> gun) override;

protected:
    void OnKey(CallType) override { StartRoutine(Boost()); }

private:
    Routine Boost();

    std::vector<Ref<GWeaponBase>> _weapons;
    std::vector<std::pair<TimedChanges::Batch, Ref<GWeaponBase>>> boosts;
};

// A living enemy that is not turned yet turns on the others, for good.
class PassivityDrivingSkill013 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override;
};

// God mode for 5 seconds.
class PassivityDrivingSkill015 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override { StartRoutine(Guard()); }

private:
    Routine Guard();
};

// Every bullet turns round and flies at the enemies.
class PassivityDrivingSkill016 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override;
};

// Every enemy freezes for a while.
class PassivityDrivingSkill017 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override;
};

// Every moving bullet stops for 5 seconds.
class PassivityDrivingSkill018 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override { StartRoutine(Stop()); }

private:
    Routine Stop();
};

// Move speed + 20 for 10 seconds.
class PassivityDrivingSkill019 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override { StartRoutine(Boost()); }

private:
    Routine Boost();
};

// A heart now, and the heart back after 10 seconds. It never takes the last one.
class PassivityDrivingSkill020 : public KeyDrivenItem {
protected:
    void OnKey(CallType) override { StartRoutine(Loan()); }

private:
    Routine Loan();
};

// Holding the key for 5 seconds heals a heart; a hit or letting go ends the count.
class PassivityDrivingSkill021 : public KeyDrivenItem {
public:
    void SetUpToBody() override;
    std::vector<Binding> Bindings() const override;
    void PlayerRoleHitted(Ref<RoleProperty> pro) override;

protected:
    void OnKey(CallType type) override;

private:
    void OnHitted(const Payload& msg);

    float countTime = 0;  // Real seconds since start-up at the press.
    bool canCount = false;
};

// Bears the family's name, and does nothing.
class PassivityDrivingSkill022 : public Component {};
