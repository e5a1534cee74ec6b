/*
 * Gives a role that touches the item one heart and one more place for it, then recycles the item;
 * contacts without a RoleProperty leave it where it is.
 */
#include "game/prosthesis/BloodObj.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(BloodObj);

void BloodObj::Describe(Fields<BloodObj>& fields) {
    fields.Inherit<GGoodsBase>().Add("bloodValue", &BloodObj::bloodValue);
}

void BloodObj::OnFirstFrame() {
    GGoodsBase::OnFirstFrame();
    FloatGroundAnima();
}

Ref<SceneObject> BloodObj::ColliderCatch(const Payload& contact) {
    const auto probe = Util::ObjConvertT<Transform>(contact, 0);
    const auto role = probe ? probe->GetComponent<RoleProperty>() : nullptr;
    if (!role) return {};

    AudioMgr::PlayOneShoot("bloodObtain", 2);
    Msg::RoleHeartReturn.Send(role, bloodValue);
    // The maximum goes up first, so a role at 3 of 3 reaches 4 of 4 even where hearts are capped
    // at the maximum.
    role->SetHeartMax(role->HeartMax() + 1);
    role->SetHeart(role->Heart() + 1);
    Recycle();
    CreatePickAnima();
    return {};
}
