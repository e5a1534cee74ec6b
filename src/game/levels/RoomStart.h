// The first room of a level scene. It opens a run: lowers the curtain, starts a new record and lets play begin.
#pragma once

#include "engine/scene/Transform.h"

class RoomStart : public Component {
public:
    static void Describe(Fields<RoomStart>& fields);

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Transform> player;
};
