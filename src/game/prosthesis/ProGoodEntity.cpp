/*
 * Runs a pooled heart: enabling it starts a 5 second timer, and either the timer or a touch sends
 * it back to the pool.
 */
#include "game/prosthesis/ProGoodEntity.h"

#include "game/core/Core.h"
#include "game/roles/RoleProperty.h"

REGISTER_COMPONENT(ProGoodEntity);

namespace {

constexpr float lifeSeconds = 5;

}  // namespace

void ProGoodEntity::Describe(Fields<ProGoodEntity>& fields) {
    fields.Add("heartNum", &ProGoodEntity::heartNum).Add("heartNumMax", &ProGoodEntity::heartNumMax);
}

void ProGoodEntity::OnEnable() {
    GBehaviourExtension::TimeCor(this, "ProGoodEntityClose", lifeSeconds, [this] { ReturnToPool(); });
}

void ProGoodEntity::OnDisable() {
    // Stops the timer of this use, which could otherwise cut short the heart's next one.
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    GTransformExtensions::ClearRegisterAllMsg(this);
}

void ProGoodEntity::ColliderTouch(const Payload& contact) {
    if (!contact.Is<Transform>(0) || !contact.Is<Transform>(1)) return;
    if (const auto role = Util::ObjConvertT<Transform>(contact, 0)->GetComponent<RoleProperty>()) {
        // The maximum rises first, so that the healing is set against the new one.
        role->SetHeartMax(role->HeartMax() + heartNumMax);
        role->SetHeart(role->Heart() + heartNum);
    }
    // Reached for a toucher without a RoleProperty too, which uses up the heart unhealed.
    ReturnToPool();
}

void ProGoodEntity::ReturnToPool() {
    ObjPool::Enqueue(pool, GetSceneObject());
}
