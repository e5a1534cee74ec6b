/*
 * Runs a repeating pulse that looks up the enemies round the wearer afresh each time. Setting an
 * item up starts an endless tween under the item's own id, and taking it off kills the tween by
 * that id. One skill deals damage and a push, which need no undoing. The other lowers a speed, so
 * it keeps a list of whom it slowed and pays that back.
 */
#include "game/prosthesis/numberSets/PassivityAuras.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/action/RoleAction.h"

REGISTER_COMPONENT(PassivitySkill027);
REGISTER_COMPONENT(PassivitySkill028);

namespace {

constexpr float hurtInterval = 1;
constexpr float hurtRadius = 1;
constexpr float hurtDamage = 1;
constexpr float hurtThrust = 0.004f;

constexpr float slowInterval = 0.2f;
constexpr float slowRadius = 2;
constexpr float slowAmount = 2;

}  // namespace

void PassivityAura::StartPulse(const std::string& name, float seconds, std::function<void()> pulse) {
    if (!HasWearer()) return;
    pulseId = name + std::to_string(Id());
    // Setting up again replaces the old pulse instead of running two side by side.
    Tweens::Kill(pulseId);
    Tweens::DelayedCall(seconds, std::move(pulse)).Unscaled().SetLoops(Tween::endless).SetId(pulseId).BindTo(this);
    if (GameMgr::GamePause()) Tweens::Pause(pulseId);  // Items are fitted in the role panel, which pauses the game.
}

void PassivityAura::RemoveFromBody() {
    GProsthesisAbs::RemoveFromBody();
    Tweens::Kill(pulseId);
}

std::vector<Ref<SceneObject>> PassivityAura::EnemiesWithin(float radius) const {
    std::vector<Ref<SceneObject>> found;
    if (!rolePro) return found;
    for (const auto& collider : ColliderCalUtil::OverlapCircle(Vector2(rolePro->RoleWorldPos()), radius)) {
        if (collider->Tag() == ConstDefine::EnemyTag) found.push_back(collider->GetSceneObject());
    }
    return found;
}

void PassivitySkill027::SetUpToBody() {
    PassivityAura::SetUpToBody();
    StartPulse("PassivitySkill027", hurtInterval, [this] { Pulse(); });
}

void PassivitySkill027::Pulse() {
    Log::Info("....");
    for (const auto& enemy : EnemiesWithin(hurtRadius)) {
        const auto role = enemy->GetComponent<IRoleActionListen>();
        if (!role) continue;
        Log::Info("item:{}", enemy->Name());
        role->Hitted({.damage = hurtDamage});
        // Normalized, so the push is equally strong at any distance within the circle.
        role->Thrust(Normalized(Vector2(enemy->GetTransform()->Position() - rolePro->RoleWorldPos())) * hurtThrust);
    }
}

void PassivitySkill028::SetUpToBody() {
    PassivityAura::SetUpToBody();
    StartPulse("PassivitySkill028", slowInterval, [this] { Pulse(); });
}

void PassivitySkill028::RemoveFromBody() {
    // The pulse has to end first, or a later one could slow the enemies again.
    PassivityAura::RemoveFromBody();
    RestoreEnemies();
}

void PassivitySkill028::OnDestroy() {
    PassivityAura::OnDestroy();
    RestoreEnemies();
}

void PassivitySkill028::Pulse() {
    // Without this an enemy that stays near would lose 2 more on every pulse: 5, 3, 1, -1. With it
    // the speed stays at 3, and comes back within a pulse of leaving the circle.
    RestoreEnemies();
    for (const auto& enemy : EnemiesWithin(slowRadius)) {
        const auto body = enemy->GetComponent<RoleAction>();
        if (!body) continue;
        body->moveSpeed -= slowAmount;
        enemies.push_back(body);
    }
}

// There is one entry for each subtraction, so the sums match even if an enemy was found twice.
void PassivitySkill028::RestoreEnemies() {
    for (const auto& body : enemies) {
        if (body) body->moveSpeed += slowAmount;
    }
    enemies.clear();
}
