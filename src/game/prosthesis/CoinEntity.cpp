/*
 * Moves a landed coin to the main player and pays on arrival. OnFrame first waits for the player
 * to come within attractDistance, then lets FlyTo bring the coin closer each frame, ever faster.
 * Coins are pooled, so OnEnable resets what the last flight left behind.
 */
#include "game/prosthesis/CoinEntity.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/RoleInfoMgr.h"

REGISTER_COMPONENT(CoinEntity);

namespace {

constexpr float attractDistance = 1;
constexpr float takeDistance = 0.1f;
constexpr float stepPerSpeed = 0.01f;  // Units a frame.
constexpr float acceleration = 20;

}  // namespace

void CoinEntity::Describe(Fields<CoinEntity>& fields) {
    fields.Inherit<GameEntityBase>().Add("fall", &CoinEntity::fall);
}

void CoinEntity::OnCreate() {
    GameEntityBase::OnCreate();
    // Remembered once from the template, because isCollider may be switched off later and OnEnable
    // must restore it.
    meetsWalls = fall && fall->isCollider;
}

void CoinEntity::OnEnable() {
    flying = false;
    speed = 1;
    colliderEnable = false;

    // The recycling machine switches these two off for the coins that it throws.
    posZUpdate = true;
    if (fall) fall->isCollider = meetsWalls;
}

void CoinEntity::OnFrame() {
    const auto player = RoleInfoMgr::GetMainPlayer();
    if (colliderEnable && player) {
        if (flying) {
            FlyTo(*player);
        } else {
            // Once true it stays so until the next OnEnable, so a player who walks off is still
            // followed.
            flying = Util::DistanceReal(player->RoleWorldPos(), GetTransform()->Position()) < attractDistance;
        }
    }
    if (posZUpdate) GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetTransform()->Position()));
}

void CoinEntity::FlyTo(RoleProperty& player) {
    const Vector2 way(player.RoleWorldPos() - GetTransform()->Position());
    const float distance = glm::length(way);
    // Capped at the distance, so the coin cannot overshoot. At speed 1 a step is 0.01 units; after
    // a second of flight, at speed 21, it is 0.21.
    const float step = std::min(stepPerSpeed * speed, distance);
    GetTransform()->Translate({Normalized(way) * step, 0});
    speed += Clock::Delta() * acceleration;
    if (distance - step >= takeDistance) return;

    ObjPool::Enqueue(pool, GetSceneObject());
    // A player without a RolePackage still uses up the coin, and the message is sent all the same.
    if (const auto package = player.GetComponent<RolePackage>()) package->SetMoney(package->Money() + 1);
    Msg::PlayerGetCoin.Send(1);
}
