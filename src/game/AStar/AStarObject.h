// Delivers the finished paths every frame. One lives for the whole run, and the path worker ends with it.
#pragma once

#include "engine/scene/Component.h"

class AStarObject : public Component {
private:
    void OnFrame() override;
    void OnDestroy() override;
};
