// The two passive skills that act on the enemies round their wearer. An aura pulses in unscaled time, is held by the
// pause, and ends when it is taken off or destroyed.
#pragma once

#include <functional>

#include "game/prosthesis/GProsthesisAbs.h"

class RoleAction;

class PassivityAura : public GProsthesisAbs {
public:
    void RemoveFromBody() override;

protected:
    // The tween's id is `name` followed by the item's id.
    void StartPulse(const std::string& name, float seconds, std::function<void()> pulse);
    std::vector<Ref<SceneObject>> EnemiesWithin(float radius) const;

private:
    std::string pulseId;
};

// Hurts them and pushes them away.
class PassivitySkill027 : public PassivityAura {
public:
    void SetUpToBody() override;

private:
    void Pulse();
};

// Slows those that have a movement of their own.
class PassivitySkill028 : public PassivityAura {
public:
    void SetUpToBody() override;
    void RemoveFromBody() override;

private:
    void OnDestroy() override;
    void Pulse();
    void RestoreEnemies();

    std::vector<Ref<RoleAction>> enemies;  // Slowed now.
};
