// Items that put new things into the room when the wearer shoots or dashes: fire, minions, electric nodes, frost and
// bullets. What they make is entered among the room's objects, so that passing a door takes it back.
#pragma once

#include "game/bullet/BulletFlight.h"
#include "game/prosthesis/scripted/ScriptedItem.h"

class Effect_ElecLine1;
class IRoleActionListen;

// Chosen bullets leave a trail of fire patches, which burn whoever stands in them, the wearer too.
class Prosthesis_109 : public ScriptedItem {
public:
    static void Describe(Fields<Prosthesis_109>& fields);

    void SetUpToBody() override;
    void RemoveFromBody() override;

    struct Bul109Stu {
        BulletFlight bullet;
        float startTime = 0;  // The share of the flight at which the next patch is due.
    };

private:
    void OnFrame() override;
    void OnBulletShoot(const Payload& msg);
    void OnWeaponShootBegin(const Payload& msg);
    void MakeFire(Vector3 pos);

    std::vector<Bul109Stu> bullets;
    std::string attackTag;  // Set while the trail is on.
    int rollValue = 100;    // Per cent of the bullets that get a trail.
};

// Each bullet that the wearer fires lets loose a biting bug.
class Prosthesis_128 : public ScriptedItem {
public:
    static void Describe(Fields<Prosthesis_128>& fields);

    void SetUpToBody() override;

private:
    void OnBulletShoot(const Payload& msg);

    std::string bugPath = "prefabs/role/NMonster-EnergyBug";
};

// The shot that empties the clip sends an energy bomb along the shot.
class Prosthesis_129 : public ScriptedItem {
public:
    static void Describe(Fields<Prosthesis_129>& fields);

    void SetUpToBody() override;

private:
    void OnWeaponShoot(const Payload& msg);

    std::string objPath = "prefabs/role/NMonster-EnergyBoom";
};

// The shot that empties the clip puts an electric node on one of its bullets. Where the bullet ends, the node stays,
// and an electric line joins it to the node before.
class Prosthesis_132 : public ScriptedItem {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;

private:
    void OnCrossDoor() { lastElec = nullptr; }
    void OnWeaponShoot(const Payload& msg);
    void OnBulletDisappear(const Payload& msg);

    Ref<Effect_ElecLine1> lastElec;  // The newest node that has stopped.
};

// A frost ring that slows the opponents nearby: at each of a player wearer's dashes, every second on an enemy.
class Prosthesis_19 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnJumpStart(const Payload& msg);
    Routine EnemyRings();
    void ShowRing(bool withSound);
    void SlowDown(const std::string& tag, float factor);

    Ref<IRoleActionListen> mRole;
};

// A dash scatters seven bullets along its path.
class Prosthesis_27 : public ScriptedItem {
public:
    void SetUpToBody() override;

private:
    void OnJumpStart(const Payload& msg);
    Routine CreateBullets(Vector3 start);
};
