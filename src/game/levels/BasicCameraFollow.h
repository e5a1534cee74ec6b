// A plain alternative to the camera's rig: it drifts after a target, with no look-ahead or shake.
#pragma once

#include "engine/scene/SceneObject.h"

class BasicCameraFollow : public Component {
public:
    static void Describe(Fields<BasicCameraFollow>& fields);

private:
    void OnFrame() override;

    Ref<SceneObject> followTarget;
    Vector3 targetPos{};
    float moveSpeed = 0;
};
