/*
 * Holds three worn items that guard their wearer: one clears opposing bullets when the wearer is
 * hit, one slows those that come near, and one puts up a shield with a bubble. Their effects are
 * started by the first worn copy, so further copies do not double them. The first and the last
 * react to messages, which go out for all roles and are therefore checked against the wearer; the
 * second polls in a routine.
 */
#include "game/prosthesis/guards/GuardItems.h"

#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/prosthesis/RoleSheild_1.h"
#include "game/prosthesis/guards/BloomRing.h"
#include "game/prosthesis/guards/BulletSlowing.h"

REGISTER_COMPONENT(Prosthesis_6);
REGISTER_COMPONENT(Prosthesis_7);
REGISTER_COMPONENT(Prosthesis_94);

namespace {

constexpr float clearRadius = 10;

constexpr float playerSlowRadius = 1, enemySlowRadius = 2;
constexpr float slowTick = 0.1f;
constexpr float slowSpeed = 0.5f;
constexpr float slowSeconds = 0.4f;

// The item is already in the worn list when it is fitted, so the first copy counts 1 and a second
// one 2.
bool FirstCopy(int equipCount) {
    return equipCount <= 1;
}

}  // namespace

// ---- Prosthesis_6

void Prosthesis_6::Describe(Fields<Prosthesis_6>& fields) {
    fields.Inherit<GProsthesisAbs>().Add("bloomObj", &Prosthesis_6::bloomObj);
}

void Prosthesis_6::SetUpToBody() {
    GProsthesisAbs::SetUpToBody();
    if (HasWearer() && FirstCopy(EquipCount()))
        GTransformExtensions::RegisterMsg(this, Msg::RoleHitted, &Prosthesis_6::OnHitted);
}

void Prosthesis_6::RemoveFromBody() {
    GProsthesisAbs::RemoveFromBody();
    if (ring) ring->SetActive(false);
}

void Prosthesis_6::OnDestroy() {
    GProsthesisAbs::OnDestroy();
    // The ring is a clone and not a child of the item, so it has to be destroyed separately.
    if (ring) ring->GetSceneObject()->Destroy();
}

void Prosthesis_6::OnHitted(const Payload& msg) {
    if (!rolePackage || !rolePro || Util::ObjConvertT<RoleProperty>(msg, 1) != rolePro) return;
    const Vector3 center = rolePro->RoleCenterPos();
    // Made at the first hit and kept for later ones.
    if (!ring) ring = BloomRing::Make(bloomObj);
    if (ring) ring->Bloom(Util::SetPosZ(center, ConstDefine::upperEffectZValue));

    for (const auto& bullet : Scenes::FindAll<BulletBase>()) {
        const auto owner = bullet->Owner();
        // A bullet without an owner counts as opposing, and is cleared as well.
        const bool opposing = !owner || owner->RoleType() != rolePro->RoleType();
        // The radius is exclusive: a bullet at 9.9 dies, one at exactly 10 flies on.
        if (bullet->IsAlive() && opposing &&
            Util::DistanceReal(bullet->GetTransform()->Position(), center) < clearRadius)
            bullet->Die();
    }
}

// ---- Prosthesis_7

void Prosthesis_7::Describe(Fields<Prosthesis_7>& fields) {
    fields.Inherit<GProsthesisAbs>();
}

void Prosthesis_7::SetUpToBody() {
    GProsthesisAbs::SetUpToBody();
    if (!HasWearer()) return;
    const bool onPlayer = rolePro->RoleType() == RoleTypeEnum::PLAYER;
    // Set for each copy, though the routine runs on the first: a player slows enemy bullets within
    // 1, another wearer slows the player's within 2.
    dis = onPlayer ? playerSlowRadius : enemySlowRadius;
    slowedSide = onPlayer ? RoleTypeEnum::ENEMY : RoleTypeEnum::PLAYER;
    if (FirstCopy(EquipCount())) StartRoutine(Watch());
}

// Has no end of its own; it runs until the routine is stopped from outside. The wait comes first,
// so nothing is slowed in the first 0.1 seconds.
Routine Prosthesis_7::Watch() {
    while (true) {
        co_await GameSeconds(slowTick);
        if (rolePro) SlowNearBullets();
    }
}

void Prosthesis_7::SlowNearBullets() {
    const Vector3 center = rolePro->RoleCenterPos();
    for (const auto& bullet : Scenes::FindAll<BulletBase>()) {
        const auto owner = bullet->Owner();
        if (!bullet->IsAlive() || (owner && owner->RoleType() != slowedSide)) continue;
        if (Util::DistanceReal(bullet->GetTransform()->Position(), center) >= dis) continue;
        // A bullet at 0.3 would be sped up by a tween to 0.5, so slow ones are left alone. One at
        // 4 drops to 0.5 in 0.4 seconds; the ticks in between skip it because its tween is active,
        // and later ones because of its speed.
        if (BulletSlowing::CannotSlow(*bullet) || bullet->Speed() <= slowSpeed) continue;
        BulletSlowing::SlowTo(bullet, slowSpeed, slowSeconds);
    }
}

// ---- Prosthesis_94

void Prosthesis_94::SetUpToBody() {
    // Further copies stop before the base call, so they are never marked as on the body and their
    // removal has nothing to undo there.
    if (!rolePackage || !FirstCopy(EquipCount())) return;
    GProsthesisAbs::SetUpToBody();
    if (!rolePro) return;
    // The player gets the shield on entering a room, any other role at once.
    if (rolePro->RoleType() == RoleTypeEnum::PLAYER) {
        GTransformExtensions::RegisterMsg(this, Msg::PlayerEnterRoom, &Prosthesis_94::OnEnterRoom);
    } else {
        rolePro->SetShieldNum(rolePro->ShieldNum() + 1);
        ShowEffect();
    }
    GTransformExtensions::RegisterMsg(this, Msg::ShieldNumMinus, &Prosthesis_94::OnShieldLost);
    GTransformExtensions::RegisterMsg(this, Msg::RoleDisappear, &Prosthesis_94::OnDisappear);
    GTransformExtensions::RegisterMsg(this, Msg::RoleAppear, &Prosthesis_94::OnAppear);
}

void Prosthesis_94::RemoveFromBody() {
    GProsthesisAbs::RemoveFromBody();
    EndEffect();
}

void Prosthesis_94::ShowEffect() {
    const auto shown = ObjPool::Dequeue(RoleSheild_1::pool);
    if (!shown) return;
    // As a child of the role, the bubble moves along with it.
    shown->GetTransform()->SetParent(rolePro->GetTransform());
    effect = shown->GetComponent<RoleSheild_1>();
    // A delay of 0 sets no timer, so the bubble stays until EndEffect.
    if (effect) effect->Create(Util::SetPosZ(rolePro->RoleCenterPos(), ConstDefine::upperEffectZValue), 0);
}

void Prosthesis_94::EndEffect() {
    // Cleared before the bubble bursts, so a lost shield followed by removal of the item does not
    // burst it twice.
    if (const auto ending = std::exchange(effect, nullptr)) ending->Destroy();
}

bool Prosthesis_94::IsWearer(const Payload& msg) const {
    return rolePro && Util::ObjConvertT<RoleProperty>(msg, 0) == rolePro;
}

void Prosthesis_94::OnEnterRoom(const Payload& msg) {
    // This message carries a Transform in its first place, not a RoleProperty, so IsWearer does
    // not fit here.
    if (!rolePro || Util::ObjConvertT<Transform>(msg, 0) != rolePro->GetTransform()) return;
    // A shield that is still up is not stacked: 0 becomes 1, and the next room adds neither a
    // shield nor a second bubble.
    if (rolePro->BoomShield() > 0) return;
    rolePro->SetBoomShield(rolePro->BoomShield() + 1);
    ShowEffect();
}

void Prosthesis_94::OnShieldLost(const Payload& msg) {
    if (IsWearer(msg)) EndEffect();
}

void Prosthesis_94::OnDisappear(const Payload& msg) {
    // Faded but kept, so that OnAppear can show the same bubble again.
    if (IsWearer(msg) && effect) effect->FadeView(0);
}

void Prosthesis_94::OnAppear(const Payload& msg) {
    if (IsWearer(msg) && effect) effect->FadeView(1);
}
