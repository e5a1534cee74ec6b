// Small components that a room's template may carry for its own scripts.
#pragma once

#include "engine/scene/Component.h"

class GRoomMgr;

// An area that can be switched on and off.
class GRoomAreaTrigger : public Component {
public:
    void SetColliderEnable(bool enable);
};

// A wall that knows which way it sends bullets.
class GWallBase : public Component {
public:
    static void Describe(Fields<GWallBase>& fields);

    Vector3 GetBulletDir() const { return bulletDir; }

private:
    Vector3 bulletDir{};
};

// A passage that belongs to a room.
class GChannelBase : public Component {
public:
    static void Describe(Fields<GChannelBase>& fields);

    void SetRoom(Ref<GRoomMgr> room) { roomMgr = room; }

private:
    Ref<GRoomMgr> roomMgr;
};
