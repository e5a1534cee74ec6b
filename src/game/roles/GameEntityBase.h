// The base of pooled scene objects that act for a role: bullets, goods, skills, effects and minions. It knows its pool,
// its holder and its owner, and how to leave no trace when it goes back to the pool.
#pragma once

#include "engine/scene/Component.h"
#include "game/roles/RoleProperty.h"

class GameEntityBase : public Component {
public:
    static void Describe(Fields<GameEntityBase>& fields);

    Ref<RoleProperty> Owner() const { return m_Owner; }
    virtual void SetOwner(Ref<RoleProperty> owner) { m_Owner = owner; }
    void SetGoodsDepID(int id) { depID = id; }

    // Cleans the entity, then returns it to its pool, or destroys it when it has none.
    virtual void Recycle();

    // Drops the tweens, hub registrations and timers that point at the entity.
    virtual void Clean();

    std::string recyclePath;  // The template's own path, which names its pool; empty when it is not pooled.
    int depID = 0;            // The role id of whoever holds the entity, or 0.
    Ref<RoleProperty> m_Owner;

protected:
    void OnDestroy() override { Clean(); }
};
