/*
 * Makes the room components available to templates, with the wall's direction and the passage's
 * room as named fields. Switching an area means switching its collider, and does nothing without
 * one.
 */
#include "game/levels/props/RoomFittings.h"

#include "engine/physics/Collider.h"
#include "game/levels/GRoomMgr.h"

REGISTER_COMPONENT(GRoomAreaTrigger);
REGISTER_COMPONENT(GWallBase);
REGISTER_COMPONENT(GChannelBase);

void GRoomAreaTrigger::SetColliderEnable(bool enable) {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(enable);
}

void GWallBase::Describe(Fields<GWallBase>& fields) {
    fields.Add("bulletDir", &GWallBase::bulletDir);
}

void GChannelBase::Describe(Fields<GChannelBase>& fields) {
    fields.Add("roomMgr", &GChannelBase::roomMgr);
}
