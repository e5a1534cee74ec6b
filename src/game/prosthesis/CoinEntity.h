// A coin. Once it has landed it flies to a player who comes near, and pays 1 with "PlayerGetCoin" [1].
#pragma once

#include "game/prosthesis/EntityFallScript.h"
#include "game/roles/GameEntityBase.h"

class CoinEntity : public GameEntityBase {
public:
    static constexpr const char* pool = "prefabs/common/coin";

    static void Describe(Fields<CoinEntity>& fields);

    // Off from the moment that the coin appears; whoever drops it turns it on when it has landed.
    bool ColliderEnable() const { return colliderEnable; }
    void SetColliderEnable(bool value) { colliderEnable = value; }
    bool PosZUpdate() const { return posZUpdate; }
    void SetPosZUpdate(bool value) { posZUpdate = value; }

    bool colliderEnable = true;
    bool posZUpdate = true;
    Ref<EntityFallScript> fall;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void FlyTo(RoleProperty& player);

    bool flying = false;
    float speed = 1;
    bool meetsWalls = false;  // As the template has it.
};
