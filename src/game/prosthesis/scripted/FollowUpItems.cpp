/*
 * Turns a landed hit into something that happens to the struck role: one delayed hit, a series of
 * hits, or a short halt. Each handler unpacks the message with ReadHit, drops hits that are not
 * the wearer's own, and then starts a named timer on the struck role. Those names are the only
 * record of a running effect; the items keep no state themselves, so asking for the name is how a
 * handler learns that the role is already affected.
 */
#include "game/prosthesis/scripted/FollowUpItems.h"

#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(Prosthesis_127);
REGISTER_COMPONENT(Prosthesis_137);
REGISTER_COMPONENT(Prosthesis_138);

namespace {

// Timer names on the struck role, shared by all the copies that hit it.
constexpr const char* lateHitTimer = "Prosthesis_126Hit";
constexpr const char* repeatHitTimer = "Prosthesis_137Hit";
constexpr const char* standStillCall = "Prosthesis_138Hit";

constexpr float playerLateHitSeconds = 1;
constexpr float enemyLateHitSeconds = 2;
constexpr float repeatHitSeconds = 2;
constexpr int playerRepeatHits = 3;
constexpr float standStillSeconds = 0.5f;

// The struck role and the hit, as the handlers need them; empty unless the hit is the wearer's own.
struct OwnHit {
    HitInfoStu hit;
    Ref<RoleProperty> role;
};

// Checks only that the message holds a hit and a role, in that order. Whose hit it was is settled
// by each handler through IsOwnHit.
std::optional<OwnHit> ReadHit(const Payload& msg) {
    const auto hit = msg[0].As<HitInfoStu>();
    const auto role = msg[1].AsObject<RoleProperty>();
    if (!hit || !role) return std::nullopt;
    return OwnHit{*hit, role};
}

}  // namespace

void Prosthesis_127::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::RoleHitted, &Prosthesis_127::OnHitted);
}

void Prosthesis_127::OnHitted(const Payload& msg) {
    const auto own = ReadHit(msg);
    if (!own || !IsOwnHit(own->hit) || own->hit.hitType == HitType::DOUBLE) return;
    // A hit that lands during the wait is dropped, not queued. This also keeps several copies to
    // one pending hit, since they all use the same timer name.
    if (GBehaviourExtension::IsTimeCoring(own->role, lateHitTimer)) return;
    const float delay = OnPlayer() ? playerLateHitSeconds : OnEnemy() ? enemyLateHitSeconds : 0;
    if (delay <= 0) return;
    GBehaviourExtension::TimeCor(own->role, lateHitTimer, delay, FollowUpCall(own->role, own->hit.attackEntity));
}

void Prosthesis_137::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (FirstCopy()) Listen(Msg::RoleHitted, &Prosthesis_137::OnHitted);
}

void Prosthesis_137::OnHitted(const Payload& msg) {
    const auto own = ReadHit(msg);
    if (!own || !IsOwnHit(own->hit) || own->hit.hitType == HitType::DOUBLE) return;
    const auto call = FollowUpCall(own->role, own->hit.attackEntity);
    // Only the player branch asks whether a series is running, so new hits leave a player's
    // current series alone, while an enemy's hit calls TimeCor each time.
    if (OnEnemy()) {
        GBehaviourExtension::TimeCor(own->role, repeatHitTimer, repeatHitSeconds, call);
    } else if (OnPlayer() && !GBehaviourExtension::IsTimeCoring(own->role, repeatHitTimer)) {
        GBehaviourExtension::TimeCor(own->role, repeatHitTimer, repeatHitSeconds, call, playerRepeatHits);
    }
}

void Prosthesis_138::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (FirstCopy()) Listen(Msg::RoleHitted, &Prosthesis_138::OnHitted);
}

void Prosthesis_138::OnHitted(const Payload& msg) {
    const auto own = ReadHit(msg);
    // During a halt moveSpeed normally reads 0, so a second halt would remember 0 as the speed to
    // give back.
    if (!own || !IsOwnHit(own->hit) || GTransformExtensions::IsTweening(own->role, standStillCall)) return;
    const Ref<RoleProperty> role = own->role;
    const float speed = role->moveSpeed;
    role->SetMoveSpeed(0);
    GTransformExtensions::DelayedCallName(role, standStillCall, standStillSeconds, [role, speed] {
        // The old speed is added, not assigned, so a change made during the halt survives: speed
        // 4, raised by 1 while halted, comes back as 5. The role may be gone by then, hence the
        // test.
        if (role) role->SetMoveSpeed(role->moveSpeed + speed);
    });
}
