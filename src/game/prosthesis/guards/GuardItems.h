// Items that guard their wearer from bullets: a ring that clears them away at each hit, a field that slows them, and a
// shield at each room.
#pragma once

#include "engine/time/Routine.h"
#include "game/prosthesis/GProsthesisAbs.h"

class BloomRing;
class RoleSheild_1;

// Each hit on the wearer swells a ring round it, and destroys every opposing bullet within 10 units.
class Prosthesis_6 : public GProsthesisAbs {
public:
    static void Describe(Fields<Prosthesis_6>& fields);

    void SetUpToBody() override;
    void RemoveFromBody() override;

private:
    void OnDestroy() override;
    void OnHitted(const Payload& msg);

    Ref<SceneObject> bloomObj;  // The template of the ring.
    Ref<BloomRing> ring;
};

// Opposing bullets that come near the wearer slow down to 0.5.
class Prosthesis_7 : public GProsthesisAbs {
public:
    static void Describe(Fields<Prosthesis_7>& fields);

    void SetUpToBody() override;

private:
    Routine Watch();
    void SlowNearBullets();

    float dis = 1;  // The radius, which the wearer's side sets.
    RoleTypeEnum slowedSide = RoleTypeEnum::ENEMY;
};

// A shield: one at once for an enemy wearer, and one at each room for a player who holds none.
class Prosthesis_94 : public GProsthesisAbs {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;

private:
    void ShowEffect();
    void EndEffect();
    bool IsWearer(const Payload& msg) const;
    void OnEnterRoom(const Payload& msg);
    void OnShieldLost(const Payload& msg);
    void OnDisappear(const Payload& msg);
    void OnAppear(const Payload& msg);

    Ref<RoleSheild_1> effect;
};
